package kelvoran.example;

import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/** An example federate on libKelvoranEvolved: connected at once, with time management. */
final class EvolvedFederate implements ExampleFederate {
    private final String name;
    private final Events events;
    private final Kelvoran rti = new Kelvoran();

    EvolvedFederate(String name) {
        this.name = name;
        events = new Events(name);
        rti.initInstance();
        rti.connect(new PrintingCallbacks(events, rti), new String[0], "");
    }

    @Override
    public void createFederation(String federation) {
        rti.createFederationExecution(federation, new String[] {"Cars.xml"}, "", "HLAfloat64Time");
    }

    @Override
    public void join(String federation) {
        rti.joinFederationExecution(name, "ExampleFederate", federation, new String[0]);
    }

    @Override
    public void leave() {
        rti.disconnect();
    }

    @Override
    public boolean hasTimeManagement() {
        return true;
    }

    @Override
    public void enableTime(double lookahead) {
        rti.enableTimeRegulation(Float64Time.interval(lookahead));
        rti.enableTimeConstrained();
    }

    @Override
    public void timeAdvanceRequest(byte[] time) {
        rti.timeAdvanceRequest(time);
    }

    @Override
    public String name() {
        return name;
    }

    @Override
    public Events events() {
        return events;
    }

    @Override
    public void tick(double minimumSeconds, double maximumSeconds) {
        rti.tick(minimumSeconds, maximumSeconds);
    }

    @Override
    public byte[] getObjectClassHandle(String objectClassName) {
        return rti.getObjectClassHandle(objectClassName);
    }

    @Override
    public byte[] getInteractionClassHandle(String interactionClassName) {
        return rti.getInteractionClassHandle(interactionClassName);
    }

    @Override
    public void registerFederationSynchronizationPoint0(String label, byte[][] federates, byte[] tag) {
        rti.registerFederationSynchronizationPoint0(label, federates, tag);
    }

    @Override
    public void synchronizationPointAchieved(String label) {
        rti.synchronizationPointAchieved(label);
    }

    @Override
    public void publishObjectClass0(byte[] objectClass, Object[] attributeNames) {
        rti.publishObjectClass0(objectClass, attributeNames);
    }

    @Override
    public void publishInteractionClass(byte[] interactionClass) {
        rti.publishInteractionClass(interactionClass);
    }

    @Override
    public void subscribeObjectClassAttributes0(byte[] objectClass, Object[] attributeNames, boolean passive) {
        rti.subscribeObjectClassAttributes0(objectClass, attributeNames, passive);
    }

    @Override
    public void subscribeInteractionClass(byte[] interactionClass, boolean passive) {
        rti.subscribeInteractionClass(interactionClass, passive);
    }

    @Override
    public void reserveObjectInstanceName(String objectInstanceName) {
        rti.reserveObjectInstanceName(objectInstanceName);
    }

    @Override
    public byte[] registerObjectInstance(byte[] objectClass, String objectInstanceName) {
        return rti.registerObjectInstance(objectClass, objectInstanceName);
    }

    @Override
    public void updateAttributeValues0(byte[] objectInstance, Object[] attributeNames, Object[] values, byte[] tag,
            byte[] time) {
        rti.updateAttributeValues0(objectInstance, attributeNames, values, tag, time);
    }

    @Override
    public void sendInteraction0(byte[] interactionClass, Object[] parameterNames, Object[] values, byte[] tag,
            byte[] time) {
        rti.sendInteraction0(interactionClass, parameterNames, values, tag, time);
    }

    @Override
    public void deleteObjectInstance(byte[] objectInstance, byte[] tag, byte[] time) {
        rti.deleteObjectInstance(objectInstance, tag, time);
    }

    @Override
    public void resignFederationExecution(int resignAction) {
        rti.resignFederationExecution(resignAction);
    }

    @Override
    public void destroyFederationExecution(String federationName) {
        rti.destroyFederationExecution(federationName);
    }
}
