package kelvoran.test.hla13;

import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/**
 * A long run of two HLA 1.3 federates on the stand-in, as
 * kelvoran.test.FederateCycles makes it for HLA Evolved: the sender joins
 * with a new callback object in each cycle.
 */
public final class FederateCycles {
    private static final int DELETE_OBJECTS_AND_RELEASE_ATTRIBUTES = 3;
    private final Kelvoran sender = new Kelvoran();
    private final Kelvoran receiver = new Kelvoran();
    private final EmptyCallbacks received = new EmptyCallbacks();
    private final int car;
    private final String[] speed = {"Speed"};
    private final byte[][] value = {new byte[1024]};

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

    /** Runs `cycles` cycles of `updates` updates each; returns the reflections received so far. */
    public long run(int cycles, int updates) {
        for (int c = 0; c < cycles; c++) {
            sender.joinFederationExecution("Sender", "Cycles", new EmptyCallbacks());
            sender.publishObjectClass0(car, speed);
            int instance = sender.registerObjectInstance(car, null);
            for (int u = 0; u < updates; u++) {
                sender.updateAttributeValues0(instance, speed, value, new byte[0], null);
            }
            receiver.tick(0.0, 0.0);
            sender.tick(0.0, 0.0);
            sender.resignFederationExecution(DELETE_OBJECTS_AND_RELEASE_ATTRIBUTES);
            receiver.tick(0.0, 0.0);
        }
        return received.reflections;
    }
}
