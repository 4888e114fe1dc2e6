package kelvoran.test;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;

/**
 * One adapter used by two threads at once, in the patterns of a Java program
 * with a ticking thread, for the adapter class K of an HLA Evolved or DLC
 * library: each library's SharedAdapter (kelvoran.test, kelvoran.test.dlc)
 * names its adapter's calls in a subclass. Each pattern runs its loops
 * (ticking) until its work is done, and returns what any of its threads
 * threw, one line each; empty when nothing.
 */
public abstract class SharedAdapterDriver<K> {

    /** Callbacks that count the synchronization points announced to them. */
    public interface Announcing {
        /** Waits until `count` points are announced, at most ten seconds. */
        void awaitAnnounced(int count) throws InterruptedException;
    }

    /** The count behind Announcing, for callbacks that extend a library's recording callbacks. */
    public static final class Announcements {
        private int announced;

        /** One more point announced. */
        public synchronized void announced() {
            ++announced;
            notifyAll();
        }

        /** Waits until `count` points are announced, at most ten seconds. */
        public synchronized void await(int count) throws InterruptedException {
            long end = System.currentTimeMillis() + 10000;
            while (announced < count && System.currentTimeMillis() < end) {
                wait(10);
            }
            if (announced < count) {
                throw new IllegalStateException(announced + " of " + count + " points announced");
            }
        }
    }

    /** tick(0.0, 0.0). */
    protected abstract void tick(K adapter);

    /** What a ticking thread does while another joins and resigns `adapter`; a tick unless overridden. */
    protected void tickAcrossJoins(K adapter) {
        tick(adapter);
    }

    /** Joins `adapter` to `federation` for the `cycle`th time, with `callbacks` if the library takes them there. */
    protected abstract void join(K adapter, int cycle, String federation, Announcing callbacks);

    /** resignFederationExecution(resignAction). */
    protected abstract void resign(K adapter, int resignAction);

    /** Registers the synchronization point `label` for all federates, with the tag {1}. */
    protected abstract void registerPoint(K adapter, String label);

    /** updateAttributeValues0 of `instance`, with the tag {1} and no time. */
    protected abstract void update(K sender, byte[] instance, String[] names, byte[][] values);

    /** sendInteraction0 of `interaction`, with the tag {2} and no time. */
    protected abstract void sendInteraction(K sender, byte[] interaction, String[] names, byte[][] values);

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

    private void send(K sender, byte[] instance, String attribute, int count) throws Exception {
        String[] names = {attribute};
        for (int i = 0; i < count; i++) {
            byte[][] values = {Integer.toString(i).getBytes("US-ASCII")};
            update(sender, instance, names, values);
        }
    }

    /**
     * Two threads tick `receiver` while a third sends `count` updates of
     * `attribute` of `instance` through `sender`, the value of update i being
     * the decimal text of i.
     */
    public final String[] twoTickers(final K receiver, final K sender, final byte[] instance, final String attribute,
            final int count) throws InterruptedException {
        return new Threads()
                .loop(() -> tick(receiver))
                .loop(() -> tick(receiver))
                .work(() -> send(sender, instance, attribute, count))
                .run();
    }

    /**
     * One thread ticks `adapter` while another, `cycles` times, joins it to
     * `federation` (with `callbacks`, or connected with them), registers the
     * point "p<i>", waits for its announcement and resigns.
     */
    public final String[] tickWhileCycling(final K adapter, final String federation, final Announcing callbacks,
            final int resignAction, final int cycles) throws InterruptedException {
        return new Threads()
                .loop(() -> tickAcrossJoins(adapter))
                .work(() -> {
                    for (int i = 0; i < cycles; i++) {
                        join(adapter, i, federation, callbacks);
                        registerPoint(adapter, "p" + i);
                        callbacks.awaitAnnounced(i + 1);
                        resign(adapter, resignAction);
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
    public final String[] tickWhileServices(final K receiver, final K sender, final byte[] instance,
            final String attribute, final byte[] interaction, final String parameter, final int count)
            throws InterruptedException {
        return new Threads()
                .loop(() -> tick(receiver))
                .work(() -> send(sender, instance, attribute, count))
                .work(() -> {
                    String[] names = {parameter};
                    for (int i = 0; i < count; i++) {
                        byte[][] values = {Integer.toString(i).getBytes("US-ASCII")};
                        sendInteraction(receiver, interaction, names, values);
                    }
                })
                .run();
    }

    /**
     * Two threads tick `adapter`, joined (with `callbacks`, or connected with
     * them), which registered "p0", until `callbacks` have seen `cycles`
     * points announced.
     */
    public final String[] tickWhileCallbacksCycle(final K adapter, final Announcing callbacks, final int cycles)
            throws InterruptedException {
        return new Threads()
                .loop(() -> tick(adapter))
                .loop(() -> tick(adapter))
                .work(() -> callbacks.awaitAnnounced(cycles))
                .run();
    }
}
