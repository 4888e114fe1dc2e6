package kelvoran.example;

import java.nio.charset.StandardCharsets;
import java.util.function.BooleanSupplier;

/** What the examples of every library share: waiting on callbacks, and text as bytes. */
final class Rounds {
    private Rounds() {
    }

    /**
     * Lets the federates take their callbacks (one round of ticks each time)
     * until `done` holds; gives up after 100 rounds.
     */
    static void await(String what, Runnable tickAll, BooleanSupplier done) {
        for (int round = 0; round < 100 && !done.getAsBoolean(); round++) {
            tickAll.run();
        }
        if (!done.getAsBoolean()) {
            throw new IllegalStateException("gave up waiting for " + what);
        }
    }

    static byte[] bytes(String text) {
        return text.getBytes(StandardCharsets.UTF_8);
    }
}
