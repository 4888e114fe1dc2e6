package kelvoran.first;

import static kelvoran.first.Util.pairs;
import static kelvoran.first.Util.tag;
import static kelvoran.first.Util.utf8;

import java.nio.ByteBuffer;
import java.util.HashSet;
import java.util.Set;

import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/**
 * A first pair of HLA Evolved federates, through libKelvoranEvolved:
 * the Sender registers a car, updates it and sends a message; then the Sender
 * regulates time (lookahead 1) and the Receiver is time-constrained, the
 * Sender updates the car with a timestamp at each step and at last deletes
 * it, and the Receiver gets each update with the grant of its time. The
 * Receiver prints what its callbacks receive.
 *
 * <pre>
 * java -cp kelvoran-java.jar:. kelvoran.first.Evolved /path/to/libKelvoranEvolved.so \
 *     [--role both|sender|receiver] [--settings DESIGNATOR] [--mim PATH] [--module PATH] [--federation NAME]
 * </pre>
 *
 * The options default to what the stand-in RTI takes: the local settings
 * designator "" (the RTI's default settings), the MIM "" (the RTI's standard
 * MIM), the FOM module Cars.xml and the federation First. A real RTI may need
 * its own designator and the path of its standard MIM file (docs/real-rti.md).
 *
 * --role both (the default) runs both federates in this JVM; --role sender
 * or --role receiver runs one of them, the other in a second JVM through
 * the RTI's server (not on the stand-in, which lives in one process). Each
 * side creates the federation execution or finds it created, and the
 * Receiver tells the Sender by synchronization points when it is ready;
 * the last one out destroys the federation execution, after a failure too.
 */
public final class Evolved {
    /** Callbacks: extend kelvoran.NullCallbacks and override what you need. */
    static final class Callbacks extends kelvoran.NullCallbacks {
        final String who;
        final Set<String> announced = new HashSet<>();
        boolean reserved;
        boolean discovered;
        boolean received;
        boolean enabled;
        double granted;
        boolean removed;

        Callbacks(String who) {
            this.who = who;
        }

        @Override
        public void objectInstanceNameReservationSucceeded(String name) {
            reserved = true;
        }

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            announced.add(label);
        }

        @Override
        public void timeRegulationEnabled(byte[] time) {
            enabled = true;
        }

        @Override
        public void timeConstrainedEnabled(byte[] time) {
            enabled = true;
        }

        @Override
        public void timeAdvanceGrant(byte[] time) {
            granted = ByteBuffer.wrap(time).getDouble();
        }

        @Override
        public void discoverObjectInstance(byte[] instance, byte[] objectClass, String name, byte[] producer) {
            discovered = true;
            System.out.println(who + " discovered " + name);
        }

        @Override
        public void reflectAttributeValues(byte[] instance, String[] names, String[] values, byte[] tag,
                int sentOrder, int transportation, byte[] time, int receivedOrder, byte[] producer) {
            System.out.println(who + " reflected " + pairs(names, values) + "; " + tag(tag)
                    + ", sent order " + sentOrder + ", transportation " + transportation
                    + ", time " + (time == null ? "none" : ByteBuffer.wrap(time).getDouble())
                    + ", received order " + receivedOrder);
        }

        @Override
        public void receiveInteraction(byte[] interaction, String[] names, String[] values, byte[] tag,
                int sentOrder, int transportation, byte[] time, int receivedOrder, byte[] producer) {
            received = true;
            System.out.println(who + " received " + pairs(names, values));
        }

        @Override
        public void removeObjectInstance(byte[] instance, byte[] tag, int sentOrder, byte[] time, int receivedOrder,
                byte[] producer) {
            removed = true;
            System.out.println(who + " saw the car removed");
        }
    }

    // HLAfloat64Time: a time or an interval is the double's eight bytes, big-endian.
    static byte[] float64(double value) {
        return ByteBuffer.allocate(8).putDouble(value).array();
    }

    static final String USAGE = "kelvoran.first.Evolved LIBRARY [--role both|sender|receiver] [--settings DESIGNATOR]"
            + " [--mim PATH] [--module PATH] [--federation NAME]";

    public static void main(String[] args) {
        Util.Arguments arguments = new Util.Arguments(args, USAGE, "--role", "--settings", "--mim", "--module",
                "--federation");
        final int noAction = 5;  // ResignAction NO_ACTION
        final int deleteObjects = 4;  // ResignAction CANCEL_THEN_DELETE_THEN_DIVEST
        Util.Federates federates = new Util.Federates(arguments.role(), noAction, deleteObjects);
        String settings = arguments.get("--settings", "");
        String mim = arguments.get("--mim", "");
        String fom = arguments.get("--module", "Cars.xml");
        String federation = arguments.get("--federation", "First");
        System.load(arguments.library);
        Callbacks senderCallbacks = new Callbacks("Sender");
        Callbacks receiverCallbacks = new Callbacks("Receiver");
        Kelvoran sender = new Kelvoran();
        Kelvoran receiver = new Kelvoran();
        Kelvoran first = federates.sends ? sender : receiver;  // the first federate of this process
        try {
            if (federates.sends) {
                sender.initInstance();
                sender.connect(senderCallbacks, new String[0], settings);
                federates.create(() -> sender.createFederationExecution(federation, new String[] {fom}, mim,
                        "HLAfloat64Time"));
                sender.joinFederationExecution("Sender", "Sender", federation, new String[0]);
                federates.joined(() -> sender.tick(0.01, 0.1), sender::resignFederationExecution);
            }
            if (federates.receives) {
                receiver.initInstance();
                receiver.connect(receiverCallbacks, new String[0], settings);
                federates.create(() -> receiver.createFederationExecution(federation, new String[] {fom}, mim,
                        "HLAfloat64Time"));
                receiver.joinFederationExecution("Receiver", "Receiver", federation, new String[0]);
                federates.joined(() -> receiver.tick(0.01, 0.1), receiver::resignFederationExecution);
            }
            exchange(federates, first, sender, senderCallbacks, receiver, receiverCallbacks);
        } catch (RuntimeException failure) {
            throw federates.leave(() -> first.destroyFederationExecution(federation), failure);
        }
        String done = federates.leave(() -> first.destroyFederationExecution(federation));
        if (federates.sends) {
            sender.disconnect();
        }
        if (federates.receives) {
            receiver.disconnect();
        }
        System.out.println(done);
    }

    /**
     * What the pair does once joined, in the order it takes in one process.
     * A process of one side leaves out the other side's calls, and its waits
     * keep it in step with the other process.
     */
    static void exchange(Util.Federates federates, Kelvoran first, Kelvoran sender, Callbacks senderCallbacks,
            Kelvoran receiver, Callbacks receiverCallbacks) {
        byte[] car = first.getObjectClassHandle("HLAobjectRoot.Car");
        byte[] message = first.getInteractionClassHandle("HLAinteractionRoot.Message");
        String[] attributes = {"Name", "Speed"};
        byte[] herbie = null;
        if (federates.sends) {
            sender.publishObjectClass0(car, attributes);
            sender.publishInteractionClass(message);
            // A named registration needs the name reserved first (null: no name).
            sender.reserveObjectInstanceName("Herbie");
            federates.await("Sender", "objectInstanceNameReservationSucceeded", () -> senderCallbacks.reserved);
            herbie = sender.registerObjectInstance(car, "Herbie");
        }
        if (federates.receives) {
            receiver.subscribeObjectClassAttributes0(car, attributes, false);
            receiver.subscribeInteractionClass(message, false);
            // Herbie discovered, both have joined: the point is announced to both.
            federates.await("Receiver", "discoverObjectInstance", () -> receiverCallbacks.discovered);
            receiver.registerFederationSynchronizationPoint0(Util.SUBSCRIBED, null, new byte[0]);
        }
        if (federates.sends) {
            // Sent before the Receiver has subscribed, an update would not reach it.
            federates.await("Sender", "announceSynchronizationPoint " + Util.SUBSCRIBED,
                    () -> senderCallbacks.announced.contains(Util.SUBSCRIBED));
            sender.updateAttributeValues0(herbie, attributes, new Object[] {utf8("Herbie"), utf8("88 km/h")},
                    utf8("first"), null);
            sender.sendInteraction0(message, new Object[] {"Text"}, new Object[] {utf8("Hello")}, new byte[0], null);
        }
        if (federates.receives) {
            federates.await("Receiver", "receiveInteraction", () -> receiverCallbacks.received);
        }

        // Enabling completes with its callback: no time advance before it.
        if (federates.sends) {
            sender.enableTimeRegulation(float64(1.0));
            federates.await("Sender", "timeRegulationEnabled", () -> senderCallbacks.enabled);
        }
        if (federates.receives) {
            receiver.enableTimeConstrained();
            federates.await("Receiver", "timeConstrainedEnabled", () -> receiverCallbacks.enabled);
            receiver.registerFederationSynchronizationPoint0(Util.CONSTRAINED, null, new byte[0]);
        }
        if (federates.sends) {
            // Sent before the Receiver is time-constrained, a timed update would reach it untimed.
            federates.await("Sender", "announceSynchronizationPoint " + Util.CONSTRAINED,
                    () -> senderCallbacks.announced.contains(Util.CONSTRAINED));
        }
        for (int step = 1; step <= 3; step++) {
            byte[] time = float64(step);
            if (federates.sends) {
                sender.updateAttributeValues0(herbie, new Object[] {"Speed"},
                        new Object[] {utf8((90 + step) + " km/h")}, utf8("step"), time);
                sender.timeAdvanceRequest(time);
            }
            if (federates.receives) {
                receiver.timeAdvanceRequest(time);
            }
            granted(federates, senderCallbacks, receiverCallbacks, step);
        }
        // Timed as well: an untimed deletion would wait for the Receiver's next advance.
        if (federates.sends) {
            sender.deleteObjectInstance(herbie, new byte[0], float64(4.0));
            sender.timeAdvanceRequest(float64(4.0));
        }
        if (federates.receives) {
            receiver.timeAdvanceRequest(float64(4.0));
            federates.await("Receiver", "removeObjectInstance", () -> receiverCallbacks.removed);
        }
        granted(federates, senderCallbacks, receiverCallbacks, 4.0);
    }

    /** Waits until each federate of this process is granted `time`. */
    static void granted(Util.Federates federates, Callbacks senderCallbacks, Callbacks receiverCallbacks,
            double time) {
        if (federates.sends) {
            federates.await("Sender", "timeAdvanceGrant", () -> senderCallbacks.granted == time);
        }
        if (federates.receives) {
            federates.await("Receiver", "timeAdvanceGrant", () -> receiverCallbacks.granted == time);
        }
    }
}
