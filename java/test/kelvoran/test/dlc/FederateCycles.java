package kelvoran.test.dlc;

import kelvoran.test.FederateCyclesDriver;
import krelvo.orvane.impl.hlaDlcCpp.Kelvoran;

/** The federate cycles (FederateCyclesDriver) of two DLC federates: each join with a new callback object. */
public final class FederateCycles extends FederateCyclesDriver {
    private static final int CANCEL_THEN_DELETE_THEN_DIVEST = 4;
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
        sender.connect();
        receiver.connect();
        sender.createFederationExecution("Cycles", "Cars-1516.xml");
        receiver.joinFederationExecution("Receiver", "Cycles", received);
        car = receiver.getObjectClassHandle("HLAobjectRoot.Car");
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
        sender.resignFederationExecution(CANCEL_THEN_DELETE_THEN_DIVEST);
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
