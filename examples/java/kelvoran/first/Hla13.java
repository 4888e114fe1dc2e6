package kelvoran.first;

import static kelvoran.first.Util.pairs;
import static kelvoran.first.Util.tag;
import static kelvoran.first.Util.utf8;

import java.util.HashSet;
import java.util.Set;

import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/**
 * A first pair of HLA 1.3 federates, through libKelvoran: the
 * Sender registers a car, updates it, sends a message and deletes the car;
 * the Receiver prints what its callbacks receive.
 *
 * <pre>
 * java -cp kelvoran-java.jar:. kelvoran.first.Hla13 /path/to/libKelvoran.so \
 *     [--role both|sender|receiver] [--module PATH] [--federation NAME]
 * </pre>
 *
 * The options default to the FED file Cars.fed and the federation First. The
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
public final class Hla13 {
    /** Callbacks: extend kelvoran.hla13.NullCallbacks and override what you need. */
    static final class Callbacks extends kelvoran.hla13.NullCallbacks {
        final String who;
        final Set<String> announced = new HashSet<>();
        boolean discovered;
        boolean removed;

        Callbacks(String who) {
            this.who = who;
        }

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            announced.add(label);
        }

        @Override
        public void discoverObjectInstance(int instance, int objectClass, String name) {
            discovered = true;
            System.out.println(who + " discovered " + name);
        }

        @Override
        public void reflectAttributeValues(int instance, String[] names, String[] values, byte[] tag, int orderType,
                int transportType, byte[] time) {
            System.out.println(who + " reflected " + pairs(names, values) + "; " + tag(tag)
                    + ", order type " + orderType + ", transport type " + transportType
                    + ", time " + (time == null ? "none" : "given"));
        }

        @Override
        public void receiveInteraction(int interaction, String[] names, String[] values, byte[] tag, int orderType,
                int transportType, byte[] time) {
            System.out.println(who + " received " + pairs(names, values));
        }

        @Override
        public void removeObjectInstance(int instance, byte[] tag, byte[] time) {
            removed = true;
            System.out.println(who + " saw the car removed");
        }
    }

    static final String USAGE = "kelvoran.first.Hla13 LIBRARY [--role both|sender|receiver] [--module PATH]"
            + " [--federation NAME]";

    public static void main(String[] args) {
        Util.Arguments arguments = new Util.Arguments(args, USAGE, "--role", "--module", "--federation");
        final int noAction = 4;  // RTI::NO_ACTION
        final int deleteObjects = 3;  // RTI::DELETE_OBJECTS_AND_RELEASE_ATTRIBUTES
        Util.Federates federates = new Util.Federates(arguments.role(), noAction, deleteObjects);
        String module = arguments.get("--module", "Cars.fed");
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
        int car = first.getObjectClassHandle("Car");
        int message = first.getInteractionClassHandle("Message");
        String[] attributes = {"Name", "Speed"};
        int herbie = 0;
        if (federates.sends) {
            sender.publishObjectClass0(car, attributes);
            sender.publishInteractionClass(message);
            // No name reservation in HLA 1.3 (null: the RTI names the instance).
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
            sender.updateAttributeValues0(herbie, attributes, new byte[][] {utf8("Herbie"), utf8("88 km/h")},
                    utf8("first"), null);
            sender.sendInteraction0(message, new String[] {"Text"}, new byte[][] {utf8("Hello")}, new byte[0], null);
            sender.deleteObjectInstance(herbie, new byte[0], null);
        }
        if (federates.receives) {
            federates.await("Receiver", "removeObjectInstance", () -> receiverCallbacks.removed);
        }
    }
}
