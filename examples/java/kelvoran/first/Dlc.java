package kelvoran.first;

import static kelvoran.first.Util.pairs;
import static kelvoran.first.Util.tag;
import static kelvoran.first.Util.tickUntil;
import static kelvoran.first.Util.utf8;

import krelvo.orvane.impl.hlaDlcCpp.Kelvoran;

/**
 * A first pair of IEEE 1516 DLC federates in one JVM, through libKelvoranDLC:
 * the Sender registers a car, updates it, sends a message and deletes the
 * car; the Receiver prints what its callbacks receive.
 *
 * <pre>
 * java -cp kelvoran-java.jar:. kelvoran.first.Dlc /path/to/libKelvoranDLC.so [--module PATH] [--federation NAME]
 * </pre>
 *
 * The options default to the FDD Cars-1516.xml and the federation First. The
 * interface's connect takes no settings: an RTI that reads its server from
 * the federation name takes a URL there (docs/real-rti.md).
 */
public final class Dlc {
    /** Callbacks: extend kelvoran.dlc.NullCallbacks and override what you need. */
    static final class Callbacks extends kelvoran.dlc.NullCallbacks {
        final String who;
        boolean reserved;
        boolean removed;

        Callbacks(String who) {
            this.who = who;
        }

        @Override
        public void objectInstanceNameReservationSucceeded(String name) {
            reserved = true;
        }

        @Override
        public void discoverObjectInstance(byte[] instance, byte[] objectClass, String name) {
            System.out.println(who + " discovered " + name);
        }

        @Override
        public void reflectAttributeValues(byte[] instance, String[] names, String[] values, byte[] tag,
                int sentOrder, int transportation, byte[] time, int receivedOrder) {
            System.out.println(who + " reflected " + pairs(names, values) + "; " + tag(tag)
                    + ", sent order " + sentOrder + ", transportation " + transportation
                    + ", time " + (time == null ? "none" : "given") + ", received order " + receivedOrder);
        }

        @Override
        public void receiveInteraction(byte[] interaction, String[] names, String[] values, byte[] tag,
                int sentOrder, int transportation, byte[] time, int receivedOrder) {
            System.out.println(who + " received " + pairs(names, values));
        }

        @Override
        public void removeObjectInstance(byte[] instance, byte[] tag, int sentOrder, byte[] time, int receivedOrder) {
            removed = true;
            System.out.println(who + " saw the car removed");
        }
    }

    static final String USAGE = "kelvoran.first.Dlc LIBRARY [--module PATH] [--federation NAME]";

    public static void main(String[] args) {
        Util.Arguments arguments = new Util.Arguments(args, USAGE, "--module", "--federation");
        String module = arguments.get("--module", "Cars-1516.xml");
        String federation = arguments.get("--federation", "First");
        System.load(arguments.library);
        Callbacks senderCallbacks = new Callbacks("Sender");
        Callbacks receiverCallbacks = new Callbacks("Receiver");
        Kelvoran sender = new Kelvoran();
        Kelvoran receiver = new Kelvoran();
        sender.initInstance();
        receiver.initInstance();
        sender.connect();  // makes the RTI ambassador; the join takes the callbacks
        receiver.connect();

        sender.createFederationExecution(federation, module);
        sender.joinFederationExecution("Example", federation, senderCallbacks);
        receiver.joinFederationExecution("Example", federation, receiverCallbacks);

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
        sender.deleteObjectInstance(herbie, new byte[0], null);
        tickUntil(() -> receiver.tick(0.0, 0.1), () -> receiverCallbacks.removed);

        final int noAction = 5;  // ResignAction NO_ACTION
        sender.resignFederationExecution(noAction);
        receiver.resignFederationExecution(noAction);
        sender.destroyFederationExecution(federation);
        System.out.println("Done: both resigned, the federation execution is destroyed");
    }
}
