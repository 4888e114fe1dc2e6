package kelvoran.first;

import static kelvoran.first.Util.pairs;
import static kelvoran.first.Util.tag;
import static kelvoran.first.Util.utf8;

import java.util.HashSet;
import java.util.Set;

import krelvo.orvane.impl.hlaDlcCpp.Kelvoran;

/**
 * A first pair of IEEE 1516 DLC federates, through libKelvoranDLC:
 * the Sender registers a car, updates it, sends a message and deletes the
 * car; the Receiver prints what its callbacks receive.
 *
 * <pre>
 * java -cp kelvoran-java.jar:. kelvoran.first.Dlc /path/to/libKelvoranDLC.so \
 *     [--role both|sender|receiver] [--module PATH] [--federation NAME]
 * </pre>
 *
 * The options default to the FDD Cars-1516.xml and the federation First. The
 * interface's connect takes no settings: an RTI that reads its server from
 * the federation name takes a URL there (docs/real-rti.md).
 *
 * --role both (the default) runs both federates in this JVM; --role sender
 * or --role receiver runs one of them, the other in a second JVM through
 * the RTI's server (not on the stand-in, which lives in one process). Each
 * side creates the federation execution or finds it created, and the
 * Receiver tells the Sender by synchronization points when it is ready;
 * the last one out destroys the federation execution, after a failure too.
 */
public final class Dlc {
    /** Callbacks: extend kelvoran.dlc.NullCallbacks and override what you need. */
    static final class Callbacks extends kelvoran.dlc.NullCallbacks {
        final String who;
        final Set<String> announced = new HashSet<>();
        boolean reserved;
        boolean discovered;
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
        public void discoverObjectInstance(byte[] instance, byte[] objectClass, String name) {
            discovered = true;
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

    static final String USAGE = "kelvoran.first.Dlc LIBRARY [--role both|sender|receiver] [--module PATH]"
            + " [--federation NAME]";

    public static void main(String[] args) {
        Util.Arguments arguments = new Util.Arguments(args, USAGE, "--role", "--module", "--federation");
        final int noAction = 5;  // ResignAction NO_ACTION
        final int deleteObjects = 4;  // ResignAction CANCEL_THEN_DELETE_THEN_DIVEST
        Util.Federates federates = new Util.Federates(arguments.role(), noAction, deleteObjects);
        String module = arguments.get("--module", "Cars-1516.xml");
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
                sender.connect();  // makes the RTI ambassador; the join takes the callbacks
                federates.create(() -> sender.createFederationExecution(federation, module));
                sender.joinFederationExecution("Sender", federation, senderCallbacks);
                federates.joined(() -> sender.tick(0.01, 0.1), sender::resignFederationExecution);
            }
            if (federates.receives) {
                receiver.initInstance();
                receiver.connect();
                federates.create(() -> receiver.createFederationExecution(federation, module));
                receiver.joinFederationExecution("Receiver", federation, receiverCallbacks);
                federates.joined(() -> receiver.tick(0.01, 0.1), receiver::resignFederationExecution);
            }
            exchange(federates, first, sender, senderCallbacks, receiver, receiverCallbacks);
        } catch (RuntimeException failure) {
            throw federates.leave(() -> first.destroyFederationExecution(federation), failure);
        }
        System.out.println(federates.leave(() -> first.destroyFederationExecution(federation)));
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
            sender.deleteObjectInstance(herbie, new byte[0], null);
        }
        if (federates.receives) {
            federates.await("Receiver", "removeObjectInstance", () -> receiverCallbacks.removed);
        }
    }
}
