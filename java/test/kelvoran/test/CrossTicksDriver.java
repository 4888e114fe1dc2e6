package kelvoran.test;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.CyclicBarrier;
import java.util.concurrent.TimeUnit;

import krelvo.orvane.api.exceptions.RTIexception;

/**
 * Two adapters of one library in one JVM, each ticked by its own thread,
 * whose callbacks call each other: the first reflection of each adapter, on
 * its own ticking thread, waits until the other thread is inside its first
 * reflection too, updates its adapter's instance (one more reflection for the
 * other adapter) and makes a chosen call (tick, initInstance, ...) of the
 * other adapter. Where that call waits for the turn that the other thread
 * holds in its callback, each thread waits for the other's; the library
 * refuses the wait that closes the cycle with an exception naming it, the
 * other thread's call goes on once the refused callback has returned, and
 * both threads go on ticking until every reflection has reached Java. Each
 * library names its adapter's calls in a subclass (kelvoran.test,
 * kelvoran.test.dlc, kelvoran.test.hla13: CrossTicks), for the stand-in RTIs
 * and a real one alike.
 */
public abstract class CrossTicksDriver<A> {
    private final List<String> lines = Collections.synchronizedList(new ArrayList<String>());
    private final CyclicBarrier inside = new CyclicBarrier(2);
    private long seconds;
    private String call;

    /**
     * Adapter `index` (0 or 1), joined with callbacks whose reflections call
     * side.reflected(), publishing and subscribing Car's Speed, with an
     * instance of Car registered.
     */
    protected abstract A join(int index, Side side);

    /** The adapter's tick, asking for what is pending now. */
    protected abstract void tick(A adapter);

    /**
     * Makes the call named `call` (a method of the adapter other than tick:
     * "initInstance" ...) of `adapter`, with arguments whose outcome leaves
     * its federate joined; IllegalArgumentException for a call the library
     * does not name.
     */
    protected abstract void call(String call, A adapter);

    /** Updates the Speed of the instance that adapter `index` registered to `value`. */
    protected abstract void update(A adapter, int index, String value);

    /** Resigns the adapter (HLA Evolved: and disconnects it); the last also destroys the federation. */
    protected abstract void leave(A adapter, boolean last);

    /** Prints the lines of run, one a line, for a run by hand. */
    protected static void print(String[] lines) {
        for (String line : lines) {
            System.out.println(line);
        }
    }

    /** What one adapter's callbacks report to. */
    public final class Side {
        private final int index;
        private A self;
        private A other;
        private Thread owner;
        private int received;
        private boolean crossed;

        Side(int index) {
            this.index = index;
        }

        synchronized int received() {
            return received;
        }

        /** One reflection reached Java, on the calling thread. */
        public void reflected() {
            synchronized (this) {
                ++received;
                if (Thread.currentThread() != owner || crossed) {
                    return;
                }
                crossed = true;
            }
            try {
                inside.await(seconds, TimeUnit.SECONDS);
            } catch (Exception e) {
                lines.add("adapter " + index + ": the other thread did not reach its callback: " + e);
                return;
            }
            update(self, index, "from " + index);
            String outcome = "returned";
            try {
                if (call.equals("tick")) {
                    tick(other);
                } else {
                    CrossTicksDriver.this.call(call, other);
                }
            } catch (RuntimeException e) {
                outcome = e.getClass().getSimpleName() + ": " + e.getMessage();
            }
            lines.add("callback of adapter " + index + " calling " + call + " of adapter " + (1 - index) + ": "
                    + outcome);
        }
    }

    /**
     * Runs the pattern with `call` made by each callback, `count` updates of
     * each adapter's instance before the threads start, each thread bounded
     * by `seconds`: a line for each callback's call and each exception of a
     * thread's own tick, first come ("callback of adapter i calling <call> of
     * adapter j: returned" or ": <class>: <message>"; "tick of adapter i:
     * <class>: <message>"), then "adapter i received n" for both (each should
     * receive count + 1), and a line for each thread still ticking when its
     * bound ran out.
     */
    public final String[] run(String call, int count, long seconds) throws InterruptedException {
        this.call = call;
        this.seconds = seconds;
        List<Side> sides = new ArrayList<Side>();
        List<A> adapters = new ArrayList<A>();
        for (int i = 0; i < 2; ++i) {
            Side side = new Side(i);
            sides.add(side);
            adapters.add(join(i, side));
        }
        for (int i = 0; i < 2; ++i) {
            sides.get(i).self = adapters.get(i);
            sides.get(i).other = adapters.get(1 - i);
        }
        for (int n = 0; n < count; ++n) {
            update(adapters.get(0), 0, "a" + n);
            update(adapters.get(1), 1, "b" + n);
        }
        final long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(seconds);
        List<Thread> threads = new ArrayList<Thread>();
        for (int i = 0; i < 2; ++i) {
            final Side side = sides.get(i);
            final int expected = count + 1;
            Thread thread = new Thread(new Runnable() {
                @Override
                public void run() {
                    while (side.received() < expected && System.nanoTime() < deadline) {
                        try {
                            tick(side.self);
                        } catch (RuntimeException e) {
                            lines.add("tick of adapter " + side.index + ": " + e.getClass().getSimpleName() + ": "
                                    + e.getMessage());
                        }
                    }
                }
            }, "CrossTicks-" + i);
            thread.setDaemon(true);  // a thread that waits for ever must not keep the VM
            side.owner = thread;
            threads.add(thread);
        }
        for (Thread thread : threads) {
            thread.start();
        }
        List<String> result = new ArrayList<String>();
        for (Thread thread : threads) {
            thread.join(Math.max(1, TimeUnit.NANOSECONDS.toMillis(deadline - System.nanoTime()) + 1000));
        }
        synchronized (lines) {
            result.addAll(lines);
        }
        boolean hung = false;
        for (int i = 0; i < 2; ++i) {
            result.add("adapter " + i + " received " + sides.get(i).received());
            if (threads.get(i).isAlive()) {
                result.add("thread " + i + " still ticking after " + seconds + " s");
                hung = true;
            }
        }
        if (!hung) {
            try {
                leave(adapters.get(0), false);
                leave(adapters.get(1), true);
            } catch (RTIexception e) {
                result.add("leaving: " + e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
        return result.toArray(new String[0]);
    }
}
