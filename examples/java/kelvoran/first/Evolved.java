package kelvoran.first;

import static kelvoran.first.Util.pairs;
import static kelvoran.first.Util.tag;
import static kelvoran.first.Util.tickUntil;
import static kelvoran.first.Util.utf8;

import java.nio.ByteBuffer;

import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/**
 * A first pair of HLA Evolved federates in one JVM, through libKelvoranEvolved:
 * the Sender registers a car, updates it and sends a message; then the Sender
 * regulates time (lookahead 1) and the Receiver is time-constrained, the
 * Sender updates the car with a timestamp at each step and at last deletes
 * it, and the Receiver gets each update with the grant of its time. The
 * Receiver prints what its callbacks receive.
 *
 * <pre>
 * java -cp kelvoran-java.jar:. kelvoran.first.Evolved /path/to/libKelvoranEvolved.so \
 *     [--settings DESIGNATOR] [--mim PATH] [--module PATH] [--federation NAME]
 * </pre>
 *
 * The options default to what the stand-in RTI takes: the local settings
 * designator "" (the RTI's default settings), the MIM "" (the RTI's standard
 * MIM), the FOM module Cars.xml and the federation First. A real RTI may need
 * its own designator and the path of its standard MIM file (docs/real-rti.md).
 */
public final class Evolved {
    /** Callbacks: extend kelvoran.NullCallbacks and override what you need. */
    static final class Callbacks extends kelvoran.NullCallbacks {
        final String who;
        boolean reserved;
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

    static final String USAGE = "kelvoran.first.Evolved LIBRARY [--settings DESIGNATOR] [--mim PATH] [--module PATH]"
            + " [--federation NAME]";

    public static void main(String[] args) {
        Util.Arguments arguments = new Util.Arguments(args, USAGE, "--settings", "--mim", "--module", "--federation");
        String settings = arguments.get("--settings", "");
        String mim = arguments.get("--mim", "");
        String fom = arguments.get("--module", "Cars.xml");
        String federation = arguments.get("--federation", "First");
        System.load(arguments.library);
        Callbacks senderCallbacks = new Callbacks("Sender");
        Callbacks receiverCallbacks = new Callbacks("Receiver");
        Kelvoran sender = new Kelvoran();
        Kelvoran receiver = new Kelvoran();
        sender.initInstance();
        receiver.initInstance();
        sender.connect(senderCallbacks, new String[0], settings);
        receiver.connect(receiverCallbacks, new String[0], settings);

        sender.createFederationExecution(federation, new String[] {fom}, mim, "HLAfloat64Time");
        sender.joinFederationExecution("Sender", "Example", federation, new String[0]);
        receiver.joinFederationExecution("Receiver", "Example", federation, new String[0]);

        byte[] car = sender.getObjectClassHandle("HLAobjectRoot.Car");
        byte[] message = sender.getInteractionClassHandle("HLAinteractionRoot.Message");
        String[] attributes = {"Name", "Speed"};
        sender.publishObjectClass0(car, attributes);
        sender.publishInteractionClass(message);
        receiver.subscribeObjectClassAttributes0(car, attributes, false);
        receiver.subscribeInteractionClass(message, false);

        // A named registration needs the name reserved first (null: no name).
        sender.reserveObjectInstanceName("Herbie");
        tickUntil(() -> sender.tick(0.0, 0.1), () -> senderCallbacks.reserved);
        byte[] herbie = sender.registerObjectInstance(car, "Herbie");
        sender.updateAttributeValues0(herbie, attributes, new Object[] {utf8("Herbie"), utf8("88 km/h")},
                utf8("first"), null);
        sender.sendInteraction0(message, new Object[] {"Text"}, new Object[] {utf8("Hello")}, new byte[0], null);

        // Enabling completes with its callback: no time advance before it.
        // Time regulation completes only once the other federate has ticked too.
        sender.enableTimeRegulation(float64(1.0));
        receiver.enableTimeConstrained();
        tickUntil(() -> { sender.tick(0.0, 0.1); receiver.tick(0.0, 0.1); }, () -> senderCallbacks.enabled);
        tickUntil(() -> receiver.tick(0.0, 0.1), () -> receiverCallbacks.enabled);
        for (int step = 1; step <= 3; step++) {
            byte[] time = float64(step);
            sender.updateAttributeValues0(herbie, new Object[] {"Speed"}, new Object[] {utf8((90 + step) + " km/h")},
                    utf8("step"), time);
            sender.timeAdvanceRequest(time);
            receiver.timeAdvanceRequest(time);
            final double granted = step;
            tickUntil(() -> sender.tick(0.0, 0.1), () -> senderCallbacks.granted == granted);
            tickUntil(() -> receiver.tick(0.0, 0.1), () -> receiverCallbacks.granted == granted);
        }
        // Timed as well: an untimed deletion would wait for the Receiver's next advance.
        sender.deleteObjectInstance(herbie, new byte[0], float64(4.0));
        sender.timeAdvanceRequest(float64(4.0));
        receiver.timeAdvanceRequest(float64(4.0));
        tickUntil(() -> receiver.tick(0.0, 0.1), () -> receiverCallbacks.removed);

        final int noAction = 5;  // ResignAction NO_ACTION
        sender.resignFederationExecution(noAction);
        receiver.resignFederationExecution(noAction);
        sender.destroyFederationExecution(federation);
        sender.disconnect();
        receiver.disconnect();
        System.out.println("Done: both resigned, the federation execution is destroyed");
    }
}
