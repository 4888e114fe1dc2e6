package kelvoran.example;

import java.io.File;
import java.util.function.BooleanSupplier;

import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/**
 * Two federates in one JVM exchange data through libKelvoran, the HLA 1.3
 * library: the Sender registers a car, updates its attributes (once without
 * and once with a time) and sends an interaction; the Receiver prints what it
 * discovers, reflects and receives.
 *
 * <pre>
 * java -cp kelvoran-java.jar:kelvoran-example.jar kelvoran.example.Hla13Federates /path/to/libKelvoran.so
 * </pre>
 * The object class Car (Name, Speed) and the interaction class Message (Text,
 * Sender) come with the stand-in RTI; a real RTI needs a FED file that
 * defines them.
 */
public final class Hla13Federates {
    private static final String FEDERATION = "KelvoranExample13";
    private static final String FED = "Cars.fed";
    private static final String READY = "ReadyToRun";
    private static final int NO_ACTION = 4;  // the RTI's ResignAction NO_ACTION

    public static void main(String[] args) {
        String library = args.length > 0 ? args[0] : System.getProperty("kelvoran.library");
        if (library == null) {
            System.err.println("usage: Hla13Federates <path of libKelvoran>");
            System.exit(2);
        }
        System.out.println("== HLA 1.3 library (libKelvoran) ==");
        System.load(new File(library).getAbsolutePath());

        Federate sender = new Federate("Sender");
        Federate receiver = new Federate("Receiver");

        sender.rti.createFederationExecution(FEDERATION, FED);
        sender.join();
        receiver.join();
        System.out.println("HLA 1.3: Sender and Receiver joined the federation execution " + FEDERATION + ".");

        sender.rti.registerFederationSynchronizationPoint0(READY, null, Rounds.bytes(""));
        await("the announcement of " + READY, sender, receiver,
                () -> sender.callbacks.announced.contains(READY) && receiver.callbacks.announced.contains(READY));
        sender.rti.synchronizationPointAchieved(READY);
        receiver.rti.synchronizationPointAchieved(READY);
        await("the federation to synchronize at " + READY, sender, receiver,
                () -> sender.callbacks.synchronizedPoints.contains(READY)
                        && receiver.callbacks.synchronizedPoints.contains(READY));
        System.out.println("HLA 1.3: both federates reached the synchronization point " + READY + ".");

        int car = sender.rti.getObjectClassHandle("Car");
        int message = sender.rti.getInteractionClassHandle("Message");
        String[] carAttributes = {"Name", "Speed"};
        sender.rti.publishObjectClass0(car, carAttributes);
        sender.rti.publishInteractionClass(message);
        receiver.rti.subscribeObjectClassAttributes0(car, carAttributes, false);
        receiver.rti.subscribeInteractionClass(message, false);

        int herbie = sender.rti.registerObjectInstance(car, "Herbie");
        System.out.println("HLA 1.3: Sender registered the car \"Herbie\".");
        await("the discovery of Herbie", sender, receiver, () -> !receiver.callbacks.discovered.isEmpty());

        sender.rti.updateAttributeValues0(herbie, carAttributes,
                new byte[][] {Rounds.bytes("Herbie"), Rounds.bytes("88 km/h")}, Rounds.bytes("first update"), null);
        sender.rti.updateAttributeValues0(herbie, new String[] {"Speed"}, new byte[][] {Rounds.bytes("98 km/h")},
                Rounds.bytes("timed update"), Hla13Time.time(1.5));
        sender.rti.sendInteraction0(message, new String[] {"Text", "Sender"},
                new byte[][] {Rounds.bytes("Hello, Receiver"), Rounds.bytes("Sender")}, Rounds.bytes(""), null);
        System.out.println("HLA 1.3: Sender updated Herbie twice and sent a message.");
        await("the reflections and the message", sender, receiver,
                () -> receiver.callbacks.reflections == 2 && receiver.callbacks.interactions == 1);

        sender.rti.deleteObjectInstance(herbie, Rounds.bytes(""), null);
        System.out.println("HLA 1.3: Sender deleted Herbie.");
        await("the removal of Herbie", sender, receiver, () -> receiver.callbacks.removals == 1);

        sender.rti.resignFederationExecution(NO_ACTION);
        receiver.rti.resignFederationExecution(NO_ACTION);
        receiver.rti.destroyFederationExecution(FEDERATION);
        System.out.println("HLA 1.3: both federates resigned; the federation execution is destroyed.");
    }

    /** One federate: its adapter object, connected, with its callbacks. */
    private static final class Federate {
        final String name;
        final Kelvoran rti = new Kelvoran();
        final Hla13Callbacks callbacks;

        Federate(String name) {
            this.name = name;
            callbacks = new Hla13Callbacks(name, rti);
            rti.initInstance();
            rti.connect();
        }

        void join() {
            rti.joinFederationExecution(name, FEDERATION, callbacks);
        }
    }

    private static void await(String what, Federate a, Federate b, BooleanSupplier done) {
        Rounds.await(what, () -> {
            a.rti.tick(0.0, 0.1);
            b.rti.tick(0.0, 0.1);
        }, done);
    }
}
