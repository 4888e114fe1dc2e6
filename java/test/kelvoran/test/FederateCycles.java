package kelvoran.test;

import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/** The federate cycles (FederateCyclesDriver) of two HLA Evolved federates. */
public final class FederateCycles extends FederateCyclesDriver {
    private static final int DELETE_OBJECTS = 1;
    private final Kelvoran sender = new Kelvoran();
    private final Kelvoran receiver = new Kelvoran();
    private final EmptyCallbacks received = new EmptyCallbacks();
    private final String[] speed = {"Speed"};
    private final Object[] value = {new byte[1024]};
    private final byte[] car;
    private byte[] instance;

    public FederateCycles() {
        sender.initInstance();
        receiver.initInstance();
        sender.connect(new EmptyCallbacks(), new String[0], "");
        receiver.connect(received, new String[0], "");
        sender.createFederationExecution("Cycles", new String[] {"Cars.xml"}, "", "HLAfloat64Time");
        receiver.joinFederationExecution("Receiver", "Soak", "Cycles", new String[0]);
        car = receiver.getObjectClassHandle("HLAobjectRoot.Car");
        receiver.subscribeObjectClassAttributes0(car, speed, false);
    }

    @Override
    protected void joinAndRegister() {
        sender.joinFederationExecution("Sender", "Soak", "Cycles", new String[0]);
        sender.publishObjectClass0(car, speed);
        instance = sender.registerObjectInstance(car, null);
    }

    @Override
    protected void update() {
        sender.updateAttributeValues0(instance, speed, value, new byte[0], null);
    }

    @Override
    protected void resign() {
        sender.resignFederationExecution(DELETE_OBJECTS);
    }

    @Override
    protected void tick(boolean ofReceiver) {
        (ofReceiver ? receiver : sender).tick(0.0, 0.0);
    }

    @Override
    protected long reflections() {
        return received.reflections;
    }
}
