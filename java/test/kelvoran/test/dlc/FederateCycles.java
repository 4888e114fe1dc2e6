package kelvoran.test.dlc;

import krelvo.orvane.impl.hlaDlcCpp.Kelvoran;

/**
 * A long run of two DLC federates on the stand-in, as kelvoran.test.FederateCycles
 * makes it for HLA Evolved: the sender joins with a new callback object in
 * each cycle.
 */
public final class FederateCycles {
    private static final int CANCEL_THEN_DELETE_THEN_DIVEST = 4;
    private final Kelvoran sender = new Kelvoran();
    private final Kelvoran receiver = new Kelvoran();
    private final EmptyCallbacks received = new EmptyCallbacks();
    private final byte[] car;
    private final String[] speed = {"Speed"};
    private final Object[] value = {new byte[1024]};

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

    /** Runs `cycles` cycles of `updates` updates each; returns the reflections received so far. */
    public long run(int cycles, int updates) {
        for (int c = 0; c < cycles; c++) {
            sender.joinFederationExecution("Sender", "Cycles", new EmptyCallbacks());
            sender.publishObjectClass0(car, speed);
            byte[] instance = sender.registerObjectInstance(car, null);
            for (int u = 0; u < updates; u++) {
                sender.updateAttributeValues0(instance, speed, value, new byte[0], null);
            }
            receiver.tick(0.0, 0.0);
            sender.tick(0.0, 0.0);
            sender.resignFederationExecution(CANCEL_THEN_DELETE_THEN_DIVEST);
            receiver.tick(0.0, 0.0);
        }
        return received.reflections;
    }
}
