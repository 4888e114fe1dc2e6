package kelvoran.example;

import java.io.File;
import java.util.function.BooleanSupplier;
import java.util.function.Function;

/**
 * Two federates in one JVM exchange data, first through libKelvoranEvolved,
 * then through libKelvoranDLC: the Sender registers a car, updates its
 * attributes and sends an interaction, the Receiver prints what it
 * discovers, reflects and receives. The scenario is written once, against
 * ExampleFederate; each library's federate class forwards to its adapter.
 *
 * <pre>
 * java -cp kelvoran-java.jar:kelvoran-example.jar kelvoran.example.TwoFederates \
 *     /path/to/libKelvoranEvolved.so [/path/to/libKelvoranDLC.so]
 * </pre>
 * (or give the paths as -Dkelvoran.library=... and -Dkelvoran.dlcLibrary=...).
 * The object class HLAobjectRoot.Car (Name, Speed) and the interaction class
 * HLAinteractionRoot.Message (Text, Sender) come from the FOM files of
 * examples/fom (Cars.xml, Cars-1516.xml), which are looked for in the
 * working directory.
 */
public final class TwoFederates {
    private static final String FEDERATION = "KelvoranExample";
    private static final String READY = "ReadyToRun";
    private static final int NO_ACTION = 5;  // the RTI's ResignAction NO_ACTION, in both interfaces

    public static void main(String[] args) {
        String evolved = args.length > 0 ? args[0] : System.getProperty("kelvoran.library");
        String dlc = args.length > 1 ? args[1] : System.getProperty("kelvoran.dlcLibrary");
        if (evolved == null && dlc == null) {
            System.err.println("usage: TwoFederates <path of libKelvoranEvolved> [<path of libKelvoranDLC>]");
            System.exit(2);
        }
        if (evolved != null) {
            run("HLA Evolved library (libKelvoranEvolved)", evolved, EvolvedFederate::new);
        }
        if (dlc != null) {
            run("IEEE 1516 DLC library (libKelvoranDLC)", dlc, DlcFederate::new);
        }
    }

    private static void run(String title, String library, Function<String, ExampleFederate> federate) {
        System.out.println("== " + title + " ==");
        System.load(new File(library).getAbsolutePath());
        scenario(federate.apply("Sender"), federate.apply("Receiver"));
    }

    private static void scenario(ExampleFederate sender, ExampleFederate receiver) {
        sender.createFederation(FEDERATION);
        sender.join(FEDERATION);
        receiver.join(FEDERATION);
        System.out.println("Sender and Receiver joined the federation execution " + FEDERATION + ".");

        // Both wait at a synchronization point until the other has arrived.
        sender.registerFederationSynchronizationPoint0(READY, null, bytes(""));
        await("the announcement of " + READY, sender, receiver,
                () -> sender.events().announced.contains(READY) && receiver.events().announced.contains(READY));
        sender.synchronizationPointAchieved(READY);
        receiver.synchronizationPointAchieved(READY);
        await("the federation to synchronize at " + READY, sender, receiver,
                () -> sender.events().synchronizedPoints.contains(READY)
                        && receiver.events().synchronizedPoints.contains(READY));
        System.out.println("Both federates reached the synchronization point " + READY + ".");

        // Declarations: the Sender publishes what the Receiver subscribes.
        byte[] car = sender.getObjectClassHandle("HLAobjectRoot.Car");
        byte[] message = sender.getInteractionClassHandle("HLAinteractionRoot.Message");
        String[] carAttributes = {"Name", "Speed"};
        sender.publishObjectClass0(car, carAttributes);
        sender.publishInteractionClass(message);
        receiver.subscribeObjectClassAttributes0(car, carAttributes, false);
        receiver.subscribeInteractionClass(message, false);

        // A car with a reserved name; the Receiver discovers it.
        sender.reserveObjectInstanceName("Herbie");
        await("the reservation of Herbie", sender, receiver,
                () -> sender.events().reservedNames.contains("Herbie"));
        byte[] herbie = sender.registerObjectInstance(car, "Herbie");
        System.out.println("Sender registered the car \"Herbie\".");
        await("the discovery of Herbie", sender, receiver, () -> !receiver.events().discovered.isEmpty());

        // Values cross as bytes; here they are UTF-8 text.
        sender.updateAttributeValues0(herbie, carAttributes, new Object[] {bytes("Herbie"), bytes("88 km/h")},
                bytes("first update"), null);
        sender.sendInteraction0(message, new Object[] {"Text", "Sender"},
                new Object[] {bytes("Hello, Receiver"), bytes("Sender")}, bytes(""), null);
        System.out.println("Sender updated Herbie and sent a message.");
        tickBoth(sender, receiver);

        if (sender.hasTimeManagement()) {
            steps(sender, receiver, herbie);
            // A constrained federate receives even an untimed deletion only
            // while it advances: both ask for the next step.
            sender.deleteObjectInstance(herbie, bytes(""), null);
            System.out.println("Sender deleted Herbie.");
            sender.timeAdvanceRequest(Float64Time.time(4));
            receiver.timeAdvanceRequest(Float64Time.time(4));
        } else {
            sender.deleteObjectInstance(herbie, bytes(""), null);
            System.out.println("Sender deleted Herbie.");
        }
        await("the removal of Herbie", sender, receiver, () -> receiver.events().removals == 1);

        sender.resignFederationExecution(NO_ACTION);
        receiver.resignFederationExecution(NO_ACTION);
        receiver.destroyFederationExecution(FEDERATION);
        sender.leave();
        receiver.leave();
        System.out.println("Both federates resigned; the federation execution is destroyed.");
    }

    // Time-stepped: both federates regulate (lookahead 1) and are constrained.
    // Each step the Sender updates Herbie with a timestamp, both ask to
    // advance, and the Receiver gets the update with the grant.
    private static void steps(ExampleFederate sender, ExampleFederate receiver, byte[] herbie) {
        sender.enableTime(1.0);
        receiver.enableTime(1.0);
        await("time regulation and constraint", sender, receiver,
                () -> sender.events().timeSwitchesEnabled == 2 && receiver.events().timeSwitchesEnabled == 2);
        for (int step = 1; step <= 3; step++) {
            byte[] time = Float64Time.time(step);
            sender.updateAttributeValues0(herbie, new Object[] {"Speed"},
                    new Object[] {bytes((88 + 10 * step) + " km/h")}, bytes("step " + step), time);
            sender.timeAdvanceRequest(time);
            receiver.timeAdvanceRequest(time);
            final double granted = step;
            await("the grant of time " + step, sender, receiver,
                    () -> sender.events().grantedTime == granted && receiver.events().grantedTime == granted);
            System.out.println("Both federates were granted time " + granted + ".");
        }
    }

    private static void tickBoth(ExampleFederate a, ExampleFederate b) {
        a.tick(0.0, 0.1);
        b.tick(0.0, 0.1);
    }

    /** Lets both federates take their callbacks until `done` holds. */
    private static void await(String what, ExampleFederate a, ExampleFederate b, BooleanSupplier done) {
        Rounds.await(what, () -> tickBoth(a, b), done);
    }

    private static byte[] bytes(String text) {
        return Rounds.bytes(text);
    }
}
