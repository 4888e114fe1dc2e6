package kelvoran.first;

import java.nio.charset.StandardCharsets;
import java.util.function.BooleanSupplier;

/** What the three first federates share: ticking, and values as text. */
final class Util {
    private Util() {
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
