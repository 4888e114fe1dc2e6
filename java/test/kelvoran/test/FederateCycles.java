package kelvoran.test;

import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/**
 * A long run of two federates on the stand-in, as a Java federate makes it,
 * for the soak run: a receiver joined once and subscribed to the car's
 * Speed, and a sender that, cycle after cycle, joins, publishes, registers a
 * car, updates its Speed with 1 KB values, and resigns deleting it; both tick.
 */
public final class FederateCycles {
    private static final int DELETE_OBJECTS = 1;
    private final Kelvoran sender = new Kelvoran();
    private final Kelvoran receiver = new Kelvoran();
    private final EmptyCallbacks received = new EmptyCallbacks();
    private final byte[] car;
    private final String[] speed = {"Speed"};
    private final Object[] value = {new byte[1024]};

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

    /** Runs `cycles` cycles of `updates` updates each; returns the reflections received so far. */
    public long run(int cycles, int updates) {
        for (int c = 0; c < cycles; c++) {
            sender.joinFederationExecution("Sender", "Soak", "Cycles", new String[0]);
            sender.publishObjectClass0(car, speed);
            byte[] instance = sender.registerObjectInstance(car, null);
            for (int u = 0; u < updates; u++) {
                sender.updateAttributeValues0(instance, speed, value, new byte[0], null);
            }
            receiver.tick(0.0, 0.0);
            sender.tick(0.0, 0.0);
            sender.resignFederationExecution(DELETE_OBJECTS);
            receiver.tick(0.0, 0.0);
        }
        return received.reflections;
    }
}
