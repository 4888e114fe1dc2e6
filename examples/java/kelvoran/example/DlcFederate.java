package kelvoran.example;

import krelvo.orvane.impl.hlaDlcCpp.Kelvoran;

/**
 * An example federate on libKelvoranDLC: connect makes the RTI ambassador,
 * the join hands the RTI the callback object. The library carries no time
 * management.
 */
final class DlcFederate implements ExampleFederate {
    private final String name;
    private final Events events;
    private final Kelvoran rti = new Kelvoran();

    DlcFederate(String name) {
        this.name = name;
        events = new Events(name);
        rti.initInstance();
        rti.connect();
    }

    @Override
    public void createFederation(String federation) {
        rti.createFederationExecution(federation, "Cars-1516.xml");
    }

    @Override
    public void join(String federation) {
        rti.joinFederationExecution(name, federation, new DlcPrintingCallbacks(events, rti));
    }

    @Override
    public void leave() {
        // The library has no disconnect: the RTI ambassador lives with the adapter.
    }

    @Override
    public boolean hasTimeManagement() {
        return false;
    }

    @Override
    public void enableTime(double lookahead) {
        throw new UnsupportedOperationException("libKelvoranDLC carries no time management");
    }

    @Override
    public void timeAdvanceRequest(byte[] time) {
        throw new UnsupportedOperationException("libKelvoranDLC carries no time management");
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
