package kelvoran.first;

import static kelvoran.first.Util.pairs;
import static kelvoran.first.Util.tag;
import static kelvoran.first.Util.tickUntil;
import static kelvoran.first.Util.utf8;

import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/**
 * A first pair of HLA 1.3 federates in one JVM, through libKelvoran: the
 * Sender registers a car, updates it, sends a message and deletes the car;
 * the Receiver prints what its callbacks receive.
 *
 * <pre>
 * java -cp kelvoran-java.jar:. kelvoran.first.Hla13 /path/to/libKelvoran.so [--module PATH] [--federation NAME]
 * </pre>
 *
 * The options default to the FED file Cars.fed and the federation First. The
 * interface's connect takes no settings: an RTI that reads its server from
 * the federation name takes a URL there (docs/real-rti.md).
 */
public final class Hla13 {
    /** Callbacks: extend kelvoran.hla13.NullCallbacks and override what you need. */
    static final class Callbacks extends kelvoran.hla13.NullCallbacks {
        final String who;
        boolean removed;

        Callbacks(String who) {
            this.who = who;
        }

        @Override
        public void discoverObjectInstance(int instance, int objectClass, String name) {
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

    static final String USAGE = "kelvoran.first.Hla13 LIBRARY [--module PATH] [--federation NAME]";

    public static void main(String[] args) {
        Util.Arguments arguments = new Util.Arguments(args, USAGE, "--module", "--federation");
        String module = arguments.get("--module", "Cars.fed");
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
        sender.joinFederationExecution("Sender", federation, senderCallbacks);
        receiver.joinFederationExecution("Receiver", federation, receiverCallbacks);

        int car = sender.getObjectClassHandle("Car");
        int message = sender.getInteractionClassHandle("Message");
        String[] attributes = {"Name", "Speed"};
        sender.publishObjectClass0(car, attributes);
        sender.publishInteractionClass(message);
        receiver.subscribeObjectClassAttributes0(car, attributes, false);
        receiver.subscribeInteractionClass(message, false);

        // No name reservation in HLA 1.3 (null: the RTI names the instance).
        int herbie = sender.registerObjectInstance(car, "Herbie");
        sender.updateAttributeValues0(herbie, attributes, new byte[][] {utf8("Herbie"), utf8("88 km/h")},
                utf8("first"), null);
        sender.sendInteraction0(message, new String[] {"Text"}, new byte[][] {utf8("Hello")}, new byte[0], null);
        sender.deleteObjectInstance(herbie, new byte[0], null);
        tickUntil(() -> receiver.tick(0.0, 0.1), () -> receiverCallbacks.removed);

        final int noAction = 4;  // RTI::NO_ACTION
        sender.resignFederationExecution(noAction);
        receiver.resignFederationExecution(noAction);
        sender.destroyFederationExecution(federation);
        System.out.println("Done: both resigned, the federation execution is destroyed");
    }
}
