package kelvoran.test.dlc;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;

import krelvo.orvane.api.exceptions.FederateNotExecutionMember;
import krelvo.orvane.impl.hlaDlcCpp.Kelvoran;

/**
 * One adapter used by two threads at once, in the patterns of a Java program
 * with a ticking thread. Each method runs its loops (ticking) until its work
 * is done, and returns what any of its threads threw, one line each; empty
 * when nothing.
 */
public final class SharedAdapter {
    private SharedAdapter() {
    }

    /** A body that may throw. */
    private interface Body {
        void run() throws Exception;
    }

    /**
     * Loops that run until every work body has ended, and the work bodies,
     * which start once every loop has run its body once.
     */
    private static final class Threads {
        private final List<String> thrown = new ArrayList<>();
        private final List<Thread> loops = new ArrayList<>();
        private final List<Thread> work = new ArrayList<>();
        private final List<Body> loopBodies = new ArrayList<>();
        private volatile boolean done;

        Threads loop(Body body) {
            loopBodies.add(body);
            return this;
        }

        Threads work(Body body) {
            work.add(new Thread(() -> {
                try {
                    body.run();
                } catch (Throwable t) {
                    note(t);
                }
            }));
            return this;
        }

        String[] run() throws InterruptedException {
            final CountDownLatch looping = new CountDownLatch(loopBodies.size());
            for (final Body body : loopBodies) {
                loops.add(new Thread(() -> {
                    try {
                        try {
                            body.run();
                        } finally {
                            looping.countDown();
                        }
                        while (!done) {
                            body.run();
                        }
                    } catch (Throwable t) {
                        note(t);
                    }
                }));
            }
            for (Thread t : loops) {
                t.start();
            }
            looping.await();
            for (Thread t : work) {
                t.start();
            }
            for (Thread t : work) {
                t.join();
            }
            done = true;
            for (Thread t : loops) {
                t.join();
            }
            synchronized (thrown) {
                return thrown.toArray(new String[0]);
            }
        }

        private void note(Throwable t) {
            synchronized (thrown) {
                thrown.add(t.getClass().getName() + ": " + t.getMessage());
            }
        }
    }

    /** Recording callbacks that count the announced synchronization points. */
    public static class Announced extends RecordingCallbacks {
        private int announced;

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            super.announceSynchronizationPoint(label, tag);
            synchronized (this) {
                ++announced;
                notifyAll();
            }
        }

        /** Waits until `count` points are announced, at most ten seconds. */
        public synchronized void awaitAnnounced(int count) throws InterruptedException {
            long end = System.currentTimeMillis() + 10000;
            while (announced < count && System.currentTimeMillis() < end) {
                wait(10);
            }
            if (announced < count) {
                throw new IllegalStateException(announced + " of " + count + " points announced");
            }
        }
    }

    /**
     * Callbacks that, on the announcement of point "p<i>", resign the adapter,
     * join it again with themselves and register "p<i+1>", on the ticking
     * thread, until `cycles` points were announced.
     */
    public static final class Cycling extends Announced {
        private final Kelvoran adapter;
        private final String federation;
        private final int resignAction;
        private final int cycles;
        private int next = 1;

        public Cycling(Kelvoran adapter, String federation, int resignAction, int cycles) {
            this.adapter = adapter;
            this.federation = federation;
            this.resignAction = resignAction;
            this.cycles = cycles;
        }

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            super.announceSynchronizationPoint(label, tag);
            if (next >= cycles) {
                return;
            }
            adapter.resignFederationExecution(resignAction);
            adapter.joinFederationExecution("cycling", federation, this);
            adapter.registerFederationSynchronizationPoint0("p" + next++, null, new byte[] {1});
        }
    }

    private static void send(Kelvoran sender, byte[] instance, String attribute, int count) throws Exception {
        String[] names = {attribute};
        for (int i = 0; i < count; i++) {
            byte[][] values = {Integer.toString(i).getBytes("US-ASCII")};
            sender.updateAttributeValues0(instance, names, values, new byte[] {1}, null);
        }
    }

    /**
     * Two threads tick `receiver` while a third sends `count` updates of
     * `attribute` of `instance` through `sender`, the value of update i being
     * the decimal text of i.
     */
    public static String[] twoTickers(final Kelvoran receiver, final Kelvoran sender, final byte[] instance,
            final String attribute, final int count) throws InterruptedException {
        return new Threads()
                .loop(() -> receiver.tick(0.0, 0.0))
                .loop(() -> receiver.tick(0.0, 0.0))
                .work(() -> send(sender, instance, attribute, count))
                .run();
    }

    /**
     * One thread ticks `adapter` while another, `cycles` times, joins it to
     * `federation` with `callbacks`, registers the point "p<i>", waits for its
     * announcement and resigns.
     */
    public static String[] tickWhileCycling(final Kelvoran adapter, final String federation,
            final Announced callbacks, final int resignAction, final int cycles) throws InterruptedException {
        return new Threads()
                .loop(() -> {
                    try {
                        adapter.tick(0.0, 0.0);
                    } catch (FederateNotExecutionMember e) {
                        Thread.yield();  // between a resign and the next join
                    }
                })
                .work(() -> {
                    for (int i = 0; i < cycles; i++) {
                        adapter.joinFederationExecution("cycling", federation, callbacks);
                        adapter.registerFederationSynchronizationPoint0("p" + i, null, new byte[] {1});
                        callbacks.awaitAnnounced(i + 1);
                        adapter.resignFederationExecution(resignAction);
                    }
                })
                .run();
    }

    /**
     * One thread ticks `receiver` while `sender` sends it `count` updates as
     * twoTickers does and, on a third thread, `receiver` sends `sender` `count`
     * interactions of `interaction` with the one parameter `parameter`, the
     * value of interaction i being the decimal text of i.
     */
    public static String[] tickWhileServices(final Kelvoran receiver, final Kelvoran sender, final byte[] instance,
            final String attribute, final byte[] interaction, final String parameter, final int count)
            throws InterruptedException {
        return new Threads()
                .loop(() -> receiver.tick(0.0, 0.0))
                .work(() -> send(sender, instance, attribute, count))
                .work(() -> {
                    String[] names = {parameter};
                    for (int i = 0; i < count; i++) {
                        byte[][] values = {Integer.toString(i).getBytes("US-ASCII")};
                        receiver.sendInteraction0(interaction, names, values, new byte[] {2}, null);
                    }
                })
                .run();
    }

    /**
     * Two threads tick `adapter`, joined with `callbacks`, which registered
     * "p0", until `callbacks` have seen `cycles` points announced.
     */
    public static String[] tickWhileCallbacksCycle(final Kelvoran adapter, final Cycling callbacks,
            final int cycles) throws InterruptedException {
        return new Threads()
                .loop(() -> adapter.tick(0.0, 0.0))
                .loop(() -> adapter.tick(0.0, 0.0))
                .work(() -> callbacks.awaitAnnounced(cycles))
                .run();
    }
}
