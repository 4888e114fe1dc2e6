package kelvoran.first;

import java.io.File;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.BooleanSupplier;

/** What the three first federates share: their arguments, ticking, and values as text. */
final class Util {
    private Util() {
    }

    /**
     * The arguments of a first federate: the library's path, then options that
     * take one value each (--settings DESIGNATOR, --mim PATH, --module PATH,
     * --federation NAME; which ones the federate takes is its own). An option
     * left out keeps the value that suits the stand-in RTI.
     */
    static final class Arguments {
        final String library;
        private final Map<String, String> values = new HashMap<>();

        Arguments(String[] args, String usage, String... options) {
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

        /** The option's value, or `fallback` when it was not given. */
        String get(String option, String fallback) {
            return values.getOrDefault(option, fallback);
        }

        private static IllegalArgumentException usage(String usage, String problem) {
            return new IllegalArgumentException(problem + "; usage: " + usage);
        }
    }

    /** Callbacks arrive only inside tick: ticks until `done` holds (at most 100 ticks). */
    static void tickUntil(Runnable tick, BooleanSupplier done) {
        for (int i = 0; i < 100 && !done.getAsBoolean(); i++) {
            tick.run();
        }
        if (!done.getAsBoolean()) {
            throw new IllegalStateException("the callback did not come");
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
