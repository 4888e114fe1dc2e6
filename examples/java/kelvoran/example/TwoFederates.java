package kelvoran.example;

import java.io.File;
import java.util.function.BooleanSupplier;

import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/**
 * Two federates in one JVM exchange data through libKelvoranEvolved: the
 * Sender registers a car and updates its attributes and sends an interaction,
 * the Receiver prints what it discovers, reflects and receives.
 *
 * <pre>
 * java -cp kelvoran-java.jar:kelvoran-example.jar kelvoran.example.TwoFederates /path/to/libKelvoranEvolved.so
 * </pre>
 * (or give the library's path as -Dkelvoran.library=...). The object class
 * HLAobjectRoot.Car (Name, Speed) and the interaction class
 * HLAinteractionRoot.Message (Text, Sender) come with the stand-in RTI; a real
 * RTI needs FOM modules that define them.
 */
public final class TwoFederates {
    private static final String FEDERATION = "KelvoranExample";
    private static final String READY = "ReadyToRun";
    private static final int NO_ACTION = 5;  // the RTI's ResignAction NO_ACTION

    public static void main(String[] args) {
        String library = args.length > 0 ? args[0] : System.getProperty("kelvoran.library");
        if (library == null) {
            System.err.println("usage: TwoFederates <path of libKelvoranEvolved>");
            System.exit(2);
        }
        System.load(new File(library).getAbsolutePath());

        Federate sender = new Federate("Sender");
        Federate receiver = new Federate("Receiver");

        sender.rti.createFederationExecution(FEDERATION, new String[0], "", "HLAfloat64Time");
        sender.join();
        receiver.join();
        System.out.println("Sender and Receiver joined the federation execution " + FEDERATION + ".");

        // Both wait at a synchronization point until the other has arrived.
        sender.rti.registerFederationSynchronizationPoint0(READY, null, bytes(""));
        await("the announcement of " + READY, sender, receiver,
                () -> sender.callbacks.announced.contains(READY) && receiver.callbacks.announced.contains(READY));
        sender.rti.synchronizationPointAchieved(READY);
        receiver.rti.synchronizationPointAchieved(READY);
        await("the federation to synchronize at " + READY, sender, receiver,
                () -> sender.callbacks.synchronizedPoints.contains(READY)
                        && receiver.callbacks.synchronizedPoints.contains(READY));
        System.out.println("Both federates reached the synchronization point " + READY + ".");

        // Declarations: the Sender publishes what the Receiver subscribes.
        byte[] car = sender.rti.getObjectClassHandle("HLAobjectRoot.Car");
        byte[] message = sender.rti.getInteractionClassHandle("HLAinteractionRoot.Message");
        String[] carAttributes = {"Name", "Speed"};
        sender.rti.publishObjectClass0(car, carAttributes);
        sender.rti.publishInteractionClass(message);
        receiver.rti.subscribeObjectClassAttributes0(car, carAttributes, false);
        receiver.rti.subscribeInteractionClass(message, false);

        // A car with a reserved name; the Receiver discovers it.
        sender.rti.reserveObjectInstanceName("Herbie");
        await("the reservation of Herbie", sender, receiver, () -> sender.callbacks.reservedNames.contains("Herbie"));
        byte[] herbie = sender.rti.registerObjectInstance(car, "Herbie");
        System.out.println("Sender registered the car \"Herbie\".");
        await("the discovery of Herbie", sender, receiver, () -> !receiver.callbacks.discovered.isEmpty());

        // Values cross as bytes; here they are UTF-8 text.
        sender.rti.updateAttributeValues0(herbie, carAttributes, new Object[] {bytes("Herbie"), bytes("88 km/h")},
                bytes("first update"), null);
        sender.rti.sendInteraction0(message, new Object[] {"Text", "Sender"},
                new Object[] {bytes("Hello, Receiver"), bytes("Sender")}, bytes(""), null);
        System.out.println("Sender updated Herbie and sent a message.");

        // Time-stepped: both federates regulate (lookahead 1) and are
        // constrained. Each step the Sender updates Herbie with a timestamp,
        // both ask to advance, and the Receiver gets the update with the grant.
        for (Federate federate : new Federate[] {sender, receiver}) {
            federate.rti.enableTimeRegulation(StandInTime.interval(1.0));
            federate.rti.enableTimeConstrained();
        }
        await("time regulation and constraint", sender, receiver,
                () -> sender.callbacks.timeSwitchesEnabled == 2 && receiver.callbacks.timeSwitchesEnabled == 2);
        for (int step = 1; step <= 3; step++) {
            byte[] time = StandInTime.time(step);
            sender.rti.updateAttributeValues0(herbie, new Object[] {"Speed"},
                    new Object[] {bytes((88 + 10 * step) + " km/h")}, bytes("step " + step), time);
            sender.rti.timeAdvanceRequest(time);
            receiver.rti.timeAdvanceRequest(time);
            final double granted = step;
            await("the grant of time " + step, sender, receiver,
                    () -> sender.callbacks.grantedTime == granted && receiver.callbacks.grantedTime == granted);
            System.out.println("Both federates were granted time " + granted + ".");
        }

        sender.rti.deleteObjectInstance(herbie, bytes(""), null);
        System.out.println("Sender deleted Herbie.");
        await("the removal of Herbie", sender, receiver, () -> receiver.callbacks.removals == 1);

        sender.rti.resignFederationExecution(NO_ACTION);
        receiver.rti.resignFederationExecution(NO_ACTION);
        receiver.rti.destroyFederationExecution(FEDERATION);
        sender.rti.disconnect();
        receiver.rti.disconnect();
        System.out.println("Both federates resigned; the federation execution is destroyed.");
    }

    /** One federate: its adapter object, connected, with its callbacks. */
    private static final class Federate {
        final String name;
        final Kelvoran rti = new Kelvoran();
        final PrintingCallbacks callbacks;

        Federate(String name) {
            this.name = name;
            callbacks = new PrintingCallbacks(name, rti);
            rti.initInstance();
            rti.connect(callbacks, new String[0], "");
        }

        void join() {
            rti.joinFederationExecution(name, "ExampleFederate", FEDERATION, new String[0]);
        }
    }

    /** Lets both federates take their callbacks until `done` holds. */
    private static void await(String what, Federate a, Federate b, BooleanSupplier done) {
        Rounds.await(what, () -> {
            a.rti.tick(0.0, 0.1);
            b.rti.tick(0.0, 0.1);
        }, done);
    }

    private static byte[] bytes(String text) {
        return Rounds.bytes(text);
    }
}
