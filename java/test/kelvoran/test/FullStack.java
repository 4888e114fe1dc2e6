package kelvoran.test;

/**
 * Ticks an adapter on a thread whose stack is nearly used up, for the tests
 * of callbacks that cannot enter Java: on a thread of its own with a small
 * stack, it recurses until the stack overflows, then ticks once from every
 * level on the way back up. Near the bottom the tick itself cannot start;
 * a little higher it starts, and the callbacks it evokes find too little
 * stack left to enter their Java methods.
 */
public final class FullStack {
    private static final long STACK_BYTES = 512 * 1024;

    private final Runnable tick;
    private int ticks;

    private FullStack(Runnable tick) {
        this.tick = tick;
    }

    /**
     * Runs the climb; returns the number of ticks made, or -1 when the thread
     * did not finish within `timeoutMillis`.
     */
    public static int tickNearTheEnd(Runnable tick, long timeoutMillis) throws InterruptedException {
        final FullStack climb = new FullStack(tick);
        final boolean[] finished = {false};
        Thread thread = new Thread(null, () -> {
            climb.descend();
            synchronized (finished) {
                finished[0] = true;
            }
        }, "full-stack", STACK_BYTES);
        thread.start();
        thread.join(timeoutMillis);
        synchronized (finished) {
            return finished[0] ? climb.ticks : -1;
        }
    }

    private void descend() {
        try {
            descend();
        } catch (StackOverflowError bottom) {
            // Here the stack is used up: tick from here and every level above.
        }
        try {
            ticks++;
            tick.run();
        } catch (Throwable thrown) {
            // A tick that could not start, or what its callbacks raised.
        }
    }
}
