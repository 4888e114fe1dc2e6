package kelvoran.test.realrti;

import java.util.function.BooleanSupplier;

/**
 * Waits for callbacks by a deadline, ticking every adapter of the process
 * that they may depend on: a real RTI may complete a service only once the
 * other federates tick too, and tick(0, max) returns at once when nothing is
 * pending, so a fixed number of ticks proves nothing.
 */
final class Pump {
    static final long DEADLINE_MILLIS = 10000;

    private Pump() {
    }

    /** tick(0.0, 0.0) of one adapter. */
    interface Tick {
        void tick();
    }

    /** Ticks `ticks` in turn until `arrived`; fails naming `what` after ten seconds. */
    static void until(String what, BooleanSupplier arrived, Tick... ticks) throws InterruptedException {
        long end = System.currentTimeMillis() + DEADLINE_MILLIS;
        while (!arrived.getAsBoolean()) {
            if (System.currentTimeMillis() > end) {
                throw new AssertionError("waited " + DEADLINE_MILLIS / 1000 + " s for " + what);
            }
            for (Tick tick : ticks) {
                tick.tick();
            }
            Thread.sleep(1);
        }
    }
}
