package kelvoran.first;

import static kelvoran.first.Util.pairs;
import static kelvoran.first.Util.tickUntil;
import static kelvoran.first.Util.utf8;

import java.io.File;
import java.nio.ByteBuffer;

import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/**
 * A first time-managed pair of HLA Evolved federates in one JVM, through
 * libKelvoranEvolved: the Sender regulates time (lookahead 1) and updates its
 * car with a timestamp at each step; the Receiver is time-constrained and
 * gets each update when it is granted the update's time.
 *
 * <pre>
 * java -cp kelvoran-java.jar:. kelvoran.first.EvolvedTimed /path/to/libKelvoranEvolved.so
 * </pre>
 */
public final class EvolvedTimed {
    /** Callbacks: what the time switches and grants say, and what is reflected. */
    static final class Callbacks extends kelvoran.NullCallbacks {
        final String who;
        boolean enabled;
        double granted;
        boolean removed;

        Callbacks(String who) {
            this.who = who;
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
        public void reflectAttributeValues(byte[] instance, String[] names, String[] values, byte[] tag,
                int sentOrder, int transportation, byte[] time, int receivedOrder, byte[] producer) {
            System.out.println(who + " reflected " + pairs(names, values) + " at time "
                    + ByteBuffer.wrap(time).getDouble() + ", received order " + receivedOrder);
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

    public static void main(String[] args) {
        System.load(new File(args[0]).getAbsolutePath());
        Callbacks senderCallbacks = new Callbacks("Sender");
        Callbacks receiverCallbacks = new Callbacks("Receiver");
        Kelvoran sender = new Kelvoran();
        Kelvoran receiver = new Kelvoran();
        sender.initInstance();
        receiver.initInstance();
        sender.connect(senderCallbacks, new String[0], "");
        receiver.connect(receiverCallbacks, new String[0], "");
        sender.createFederationExecution("Timed", new String[] {"Cars.xml"}, "", "HLAfloat64Time");
        sender.joinFederationExecution("Sender", "Example", "Timed", new String[0]);
        receiver.joinFederationExecution("Receiver", "Example", "Timed", new String[0]);

        byte[] car = sender.getObjectClassHandle("Car");
        String[] attributes = {"Speed"};
        sender.publishObjectClass0(car, attributes);
        receiver.subscribeObjectClassAttributes0(car, attributes, false);

        // Enabling completes with its callback: no time advance before it.
        sender.enableTimeRegulation(float64(1.0));
        receiver.enableTimeConstrained();
        tickUntil(() -> sender.tick(0.0, 0.1), () -> senderCallbacks.enabled);
        tickUntil(() -> receiver.tick(0.0, 0.1), () -> receiverCallbacks.enabled);

        byte[] herbie = sender.registerObjectInstance(car, null);
        for (int step = 1; step <= 3; step++) {
            byte[] time = float64(step);
            sender.updateAttributeValues0(herbie, attributes, new Object[] {utf8((80 + step) + " km/h")},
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
        tickUntil(() -> sender.tick(0.0, 0.1), () -> senderCallbacks.granted == 4.0);
        tickUntil(() -> receiver.tick(0.0, 0.1), () -> receiverCallbacks.removed);

        final int noAction = 5;  // ResignAction NO_ACTION
        sender.resignFederationExecution(noAction);
        receiver.resignFederationExecution(noAction);
        sender.destroyFederationExecution("Timed");
        sender.disconnect();
        receiver.disconnect();
        System.out.println("Done: both resigned, the federation execution is destroyed");
    }
}
