package kelvoran.test.hla13;

import kelvoran.test.FederateCyclesDriver;
import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/** The federate cycles (FederateCyclesDriver) of two HLA 1.3 federates: each join with a new callback object. */
public final class FederateCycles extends FederateCyclesDriver {
    private static final int DELETE_OBJECTS_AND_RELEASE_ATTRIBUTES = 3;
    private final Kelvoran sender = new Kelvoran();
    private final Kelvoran receiver = new Kelvoran();
    private final EmptyCallbacks received = new EmptyCallbacks();
    private final String[] speed = {"Speed"};
    private final byte[][] value = {new byte[1024]};
    private final int car;
    private int instance;

    public FederateCycles() {
        sender.initInstance();
        receiver.initInstance();
        sender.connect();
        receiver.connect();
        sender.createFederationExecution("Cycles", "Cars.fed");
        receiver.joinFederationExecution("Receiver", "Cycles", received);
        car = receiver.getObjectClassHandle("Car");
        receiver.subscribeObjectClassAttributes0(car, speed, false);
    }

    @Override
    protected void joinAndRegister() {
        sender.joinFederationExecution("Sender", "Cycles", new EmptyCallbacks());
        sender.publishObjectClass0(car, speed);
        instance = sender.registerObjectInstance(car, null);
    }

    @Override
    protected void update() {
        sender.updateAttributeValues0(instance, speed, value, new byte[0], null);
    }

    @Override
    protected void resign() {
        sender.resignFederationExecution(DELETE_OBJECTS_AND_RELEASE_ATTRIBUTES);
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
