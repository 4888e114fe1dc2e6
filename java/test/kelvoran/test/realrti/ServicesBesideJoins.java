package kelvoran.test.realrti;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.concurrent.CountDownLatch;

import krelvo.orvane.api.exceptions.RTIexception;

/**
 * One adapter, two threads: one looks up the class Car and updates the
 * instance the other registered, in a loop, while the other joins the
 * adapter, publishes Car and registers an instance, then resigns deleting it,
 * for SECONDS (at least CYCLES times), from when the first has started. The looking-up thread may meet a federate that is not joined,
 * or an instance that is gone; any other exception (NameNotFound for Car,
 * which the module has) or a crash fails the case. EvolvedCases and DlcCases
 * run it on their library's calls.
 */
final class ServicesBesideJoins<K> {
    static final int CYCLES = 30;
    static final double SECONDS = 2.0;
    /** ResignAction CANCEL_THEN_DELETE_THEN_DIVEST, in both 1516 interfaces. */
    static final int DELETE_ACTION = 4;
    /** What the looking-up thread may meet while the adapter is between a resign and a join. */
    private static final Set<String> EXPECTED = new HashSet<>(Arrays.asList(
            "FederateNotExecutionMember", "ObjectInstanceNotKnown", "AttributeNotOwned"));

    /** The adapter's calls of the case that Cases does not name. */
    interface Calls<K> {
        /** Joins the case's federation, as a federate of its own for each cycle. */
        void join(K adapter, int cycle);

        void resign(K adapter, int resignAction);

        /** updateAttributeValues of `instance`, with no time. */
        void update(K adapter, byte[] instance, String[] names, byte[][] values);
    }

    private final Cases<K> cases;
    private final Calls<K> calls;
    private final K adapter;
    private volatile byte[] instance;
    private volatile boolean done;
    private int lookups;
    private int updates;
    private int refused;

    ServicesBesideJoins(Cases<K> cases, Calls<K> calls, K adapter) {
        this.cases = cases;
        this.calls = calls;
        this.adapter = adapter;
    }

    /** Runs both threads; throws what went wrong, with the counts of what the looking-up thread did. */
    void run() throws Exception {
        final List<Throwable> thrown = new ArrayList<>();
        final CountDownLatch started = new CountDownLatch(1);
        Thread looking = new Thread(() -> {
            try {
                started.countDown();
                lookUpAndUpdate();
            } catch (Throwable t) {
                synchronized (thrown) {
                    thrown.add(t);
                }
            }
        });
        looking.start();
        started.await();
        long end = System.nanoTime() + (long) (SECONDS * 1e9);
        try {
            String[] speed = {"Speed"};
            for (int i = 0; (i < CYCLES || System.nanoTime() < end) && looking.isAlive(); i++) {
                calls.join(adapter, i);
                byte[] car = cases.objectClass(adapter, "Car");
                cases.publish(adapter, car, speed);
                instance = cases.register(adapter, car, null);
                calls.resign(adapter, DELETE_ACTION);
            }
        } finally {
            done = true;
            looking.join();
        }
        String counts = lookups + " lookups, " + updates + " updates, " + refused + " refused as not joined";
        synchronized (thrown) {
            if (!thrown.isEmpty()) {
                Throwable first = thrown.get(0);
                throw new IllegalStateException("the looking-up thread threw " + first + " after " + counts, first);
            }
        }
        System.out.println("    " + counts);
    }

    private void lookUpAndUpdate() throws Exception {
        String[] speed = {"Speed"};
        byte[][] value = {{1}};
        while (!done) {
            try {
                cases.objectClass(adapter, "Car");
                ++lookups;
                byte[] car = instance;
                if (car != null) {
                    calls.update(adapter, car, speed, value);
                    ++updates;
                }
            } catch (RTIexception e) {
                if (!EXPECTED.contains(e.getClass().getSimpleName())) {
                    throw e;
                }
                ++refused;
            }
        }
    }
}
