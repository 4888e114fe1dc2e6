package kelvoran.first;

import java.io.File;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.concurrent.TimeUnit;
import java.util.function.BooleanSupplier;
import java.util.function.IntConsumer;

import krelvo.orvane.api.exceptions.FederatesCurrentlyJoined;
import krelvo.orvane.api.exceptions.FederationExecutionAlreadyExists;
import krelvo.orvane.api.exceptions.FederationExecutionDoesNotExist;

/** What the three first federates share: their arguments, their waits and their end, and values as text. */
final class Util {
    private Util() {
    }

    /**
     * The arguments of a first federate: the library's path, then options that
     * take one value each (--role both|sender|receiver, --settings DESIGNATOR,
     * --mim PATH, --module PATH, --federation NAME; which ones the federate
     * takes is its own). An option left out keeps the value that suits the
     * stand-in RTI (--role: both).
     */
    static final class Arguments {
        final String library;
        private final String usage;
        private final Map<String, String> values = new HashMap<>();

        Arguments(String[] args, String usage, String... options) {
            this.usage = usage;
            List<String> known = Arrays.asList(options);
            if (args.length == 0 || args[0].startsWith("--") || args.length % 2 == 0) {
                throw usage(usage, args.length == 0 ? "no library given" : "each option takes one value");
            }
            library = new File(args[0]).getAbsolutePath();
            for (int i = 1; i < args.length; i += 2) {
                if (!known.contains(args[i])) {
                    throw usage(usage, "unknown option " + args[i]);
                }
                values.put(args[i], args[i + 1]);
            }
        }

        /** The --role option's value. */
        Role role() {
            String role = get("--role", "both");
            try {
                return Role.valueOf(role.toUpperCase(Locale.ROOT));
            } catch (IllegalArgumentException e) {
                throw usage(usage, "--role takes both, sender or receiver, not " + role);
            }
        }

        /** The option's value, or `fallback` when it was not given. */
        String get(String option, String fallback) {
            return values.getOrDefault(option, fallback);
        }

        private static IllegalArgumentException usage(String usage, String problem) {
            return new IllegalArgumentException(problem + "; usage: " + usage);
        }
    }

    /**
     * Which federates of the pair this process runs (--role): both, as in one
     * JVM (the default), or one side, with the other side in another process
     * through the RTI's server.
     */
    enum Role {
        BOTH("both"), SENDER("the Sender"), RECEIVER("the Receiver");

        private final String who;

        Role(String who) {
            this.who = who;
        }

        boolean sends() {
            return this != RECEIVER;
        }

        boolean receives() {
            return this != SENDER;
        }
    }

    /**
     * The synchronization points by which the Receiver tells the Sender that
     * it has subscribed, and that it is time-constrained: the Receiver
     * registers each for the whole federation once it is so, and the Sender
     * waits for its announcement before it sends what needs it.
     */
    static final String SUBSCRIBED = "ReceiverSubscribed";
    static final String CONSTRAINED = "ReceiverConstrained";

    /** How long a wait for a callback lasts before it fails. */
    static final int WAIT_SECONDS = 10;

    /**
     * The federates of this process: every wait ticks each of them, and the
     * end of a run resigns each of them and destroys the federation execution
     * when no other federate is left in it.
     */
    static final class Federates {
        final Role role;
        /** Whether this process runs the Sender, the Receiver. */
        final boolean sends;
        final boolean receives;
        private final List<Runnable> ticks = new ArrayList<>();
        private final List<IntConsumer> resigns = new ArrayList<>();
        private final int noAction;
        private final int deleteObjects;
        private boolean created;

        /**
         * `noAction` and `deleteObjects` are the resign actions of the
         * library: a run resigns with `noAction`, having deleted what it
         * registered; a failed run with `deleteObjects`, since what it still
         * owns would make an RTI refuse the resign.
         */
        Federates(Role role, int noAction, int deleteObjects) {
            this.role = role;
            this.noAction = noAction;
            this.deleteObjects = deleteObjects;
            sends = role.sends();
            receives = role.receives();
        }

        /**
         * Creates the federation execution, or finds it created: by the
         * federate of another process, or by the other federate of this one.
         */
        void create(Runnable create) {
            try {
                create.run();
            } catch (FederationExecutionAlreadyExists e) {
                // joined below all the same
            }
            created = true;
        }

        /** A federate of this process has joined: waits tick it, the end resigns it with an action. */
        void joined(Runnable tick, IntConsumer resign) {
            ticks.add(tick);
            resigns.add(resign);
        }

        /**
         * Callbacks arrive only inside tick: ticks every federate of this
         * process until `done` holds, for at most WAIT_SECONDS. The other
         * federate's tick matters too: a real RTI may complete a request of
         * one federate only while the others tick (OpenRTI's HLA Evolved
         * enables time regulation so). A wait that runs out names the
         * federate and the callback it waited for.
         */
        void await(String federate, String callback, BooleanSupplier done) {
            long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(WAIT_SECONDS);
            while (!done.getAsBoolean()) {
                if (System.nanoTime() - deadline > 0) {
                    throw new IllegalStateException(
                            "the " + federate + " got no " + callback + " within " + WAIT_SECONDS + " seconds");
                }
                for (Runnable tick : ticks) {
                    tick.run();
                }
            }
        }

        /**
         * Ends the run: resigns the federates of this process, then destroys
         * the federation execution unless a federate of another process is
         * still joined (the last one out destroys it) or has destroyed it
         * already. Returns the Done line.
         */
        String leave(Runnable destroy) {
            for (IntConsumer resign : resigns) {
                resign.accept(noAction);
            }
            resigns.clear();
            String resigned = role.who + " resigned";
            if (!created) {
                return "Done: no federation execution reached";
            }
            try {
                destroy.run();
                return "Done: " + resigned + ", the federation execution is destroyed";
            } catch (FederatesCurrentlyJoined e) {
                return "Done: " + resigned + ", the federation execution is left to the federates still joined";
            } catch (FederationExecutionDoesNotExist e) {
                return "Done: " + resigned + ", the federation execution was destroyed already";
            }
        }

        /**
         * Ends a failed run likewise, so that a run through a server leaves
         * no federation execution behind; what fails here is added to
         * `failure`, which is returned to be thrown.
         */
        RuntimeException leave(Runnable destroy, RuntimeException failure) {
            for (IntConsumer resign : resigns) {
                try {
                    resign.accept(deleteObjects);
                } catch (RuntimeException e) {
                    failure.addSuppressed(e);
                }
            }
            resigns.clear();
            try {
                leave(destroy);
            } catch (RuntimeException e) {
                failure.addSuppressed(e);
            }
            return failure;
        }
    }

    static byte[] utf8(String text) {
        return text.getBytes(StandardCharsets.UTF_8);
    }

    /** A received value holds one char per byte, sign-extended: cast each back to byte. */
    static byte[] bytesOf(String value) {
        byte[] bytes = new byte[value.length()];
        for (int i = 0; i < bytes.length; i++) {
            bytes[i] = (byte) value.charAt(i);
        }
        return bytes;
    }

    /** "Name = Herbie, Speed = 88 km/h" from received names and values (UTF-8 text here). */
    static String pairs(String[] names, String[] values) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < names.length; i++) {
            out.append(i == 0 ? "" : ", ").append(names[i]).append(" = ")
                    .append(new String(bytesOf(values[i]), StandardCharsets.UTF_8));
        }
        return out.toString();
    }

    /** How many bytes a tag has, and whether it ends with a zero byte. */
    static String tag(byte[] tag) {
        boolean zero = tag.length > 0 && tag[tag.length - 1] == 0;
        return "tag of " + tag.length + " bytes" + (zero ? " ending in a zero byte" : "");
    }
}
