package kelvoran.test.realrti;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;

import kelvoran.test.TickChain;

/**
 * Cases of tick on a real RTI, each throwing AssertionError when it fails
 * (the Runner's NaNTicks of each library and DLC's NestedTicks): tick with
 * NaN times raises IllegalArgumentException at once in each library (an RTI
 * may wait for ever on NaN), and, on a DLC RTI that evokes from inside
 * callbacks, reflections that each tick from inside nest up to the bound
 * and no deeper, and all reach Java. Each case takes the federation's name
 * as the RTI expects it (OpenRTI: "thread:///Name" or
 * "rti://HOST:PORT/Name") and the path of the object model; HLA Evolved
 * takes the local settings designator instead of a federation.
 */
final class TickCases {
    static final int UPDATES = 5000;
    static final int NESTING_BOUND = 16;
    /** Below the Runner's bound, so that a wait fails the case with what it waited for. */
    static final long BOUND_SECONDS = Runner.BOUND_SECONDS / 2;
    private static final int NO_ACTION_1516 = 5;
    private static final int NO_ACTION_13 = 4;

    private TickCases() {
    }

    /** The three NaN rows of tick: each raises IllegalArgumentException naming its parameter, within seconds. */
    interface Ticker {
        void tick(double minimum, double maximum);
    }

    /** When a tick has not returned, `teardown` is abandoned: resign and destroy would wait behind it. */
    static void expectNaNRefused(Ticker ticker, Rti.Teardown teardown) throws Exception {
        double[][] rows = {{Double.NaN, 0.0}, {0.0, Double.NaN}, {Double.NaN, Double.NaN}};
        String[] messages = {"minimumSeconds must not be NaN", "maximumSeconds must not be NaN",
            "minimumSeconds must not be NaN"};
        ExecutorService thread = Executors.newSingleThreadExecutor(runnable -> {
            Thread t = new Thread(runnable, "nan-tick");
            t.setDaemon(true);  // a tick that never returns must not hold the VM
            return t;
        });
        try {
            for (int i = 0; i < rows.length; i++) {
                final double[] row = rows[i];
                Future<Throwable> outcome = thread.submit(() -> {
                    try {
                        ticker.tick(row[0], row[1]);
                        return null;
                    } catch (Throwable thrown) {
                        return thrown;
                    }
                });
                Throwable thrown;
                try {
                    thrown = outcome.get(10, TimeUnit.SECONDS);
                } catch (TimeoutException e) {
                    teardown.abandon();
                    throw new AssertionError("tick(" + row[0] + ", " + row[1] + ") has not returned in 10 s");
                }
                if (!(thrown instanceof IllegalArgumentException) || !messages[i].equals(thrown.getMessage())) {
                    throw new AssertionError("tick(" + row[0] + ", " + row[1] + ") raised " + thrown);
                }
            }
        } finally {
            thread.shutdownNow();
        }
    }

    static void dlcNaNTicks(String federation, String fdd) throws Exception {
        krelvo.orvane.impl.hlaDlcCpp.Kelvoran adapter = new krelvo.orvane.impl.hlaDlcCpp.Kelvoran();
        adapter.initInstance();
        adapter.connect();
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            adapter.createFederationExecution(federation, fdd);
            teardown.add(() -> adapter.destroyFederationExecution(federation));
            adapter.joinFederationExecution("nan", federation, new kelvoran.dlc.NullCallbacks());
            teardown.add(() -> adapter.resignFederationExecution(NO_ACTION_1516));
            expectNaNRefused(adapter::tick, teardown);
        }
    }

    static void evolvedNaNTicks(String settings) throws Exception {
        krelvo.orvane.impl.hla1516eCpp.Kelvoran adapter = new krelvo.orvane.impl.hla1516eCpp.Kelvoran();
        adapter.initInstance();
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            adapter.connect(new kelvoran.NullCallbacks(), new String[0], settings);
            teardown.add(adapter::disconnect);
            expectNaNRefused(adapter::tick, teardown);
        }
    }

    static void hla13NaNTicks(String federation, String fed) throws Exception {
        krelvo.orvane.impl.hlaNgCpp.Kelvoran adapter = new krelvo.orvane.impl.hlaNgCpp.Kelvoran();
        adapter.initInstance();
        adapter.connect();
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            adapter.createFederationExecution(federation, fed);
            teardown.add(() -> adapter.destroyFederationExecution(federation));
            adapter.joinFederationExecution("nan", federation, new kelvoran.hla13.NullCallbacks());
            teardown.add(() -> adapter.resignFederationExecution(NO_ACTION_13));
            expectNaNRefused(adapter::tick, teardown);
        }
    }

    /** A receiver whose every reflection ticks its adapter from inside (TickChain, catching). */
    public static final class TickingReflections extends kelvoran.dlc.NullCallbacks {
        volatile TickChain chain;
        volatile int discovered;
        volatile int reflected;

        @Override
        public void discoverObjectInstance(byte[] objectInstance, byte[] objectClass, String objectInstanceName) {
            discovered++;
        }

        @Override
        public void reflectAttributeValues(byte[] objectInstance, String[] attributeNames, String[] values,
                byte[] tag, int sentOrder, int transportationType, byte[] time, int receivedOrder) {
            reflected++;
            TickChain ticking = chain;
            if (ticking != null) {
                ticking.run();
            }
        }
    }

    /**
     * UPDATES updates of one instance, whose reflections each tick the
     * receiver from inside: on an RTI that evokes from inside callbacks the
     * ticks nest up to the bound (16) and no deeper, the deeper ones are
     * refused with RTIinternalError naming the bound, and every reflection
     * reaches Java. An RTI that refuses nested evokes fails it: the case
     * would show nothing there.
     */
    static void dlcNestedTicks(String federation, String fdd) throws Exception {
        krelvo.orvane.impl.hlaDlcCpp.Kelvoran receiver = new krelvo.orvane.impl.hlaDlcCpp.Kelvoran();
        krelvo.orvane.impl.hlaDlcCpp.Kelvoran sender = new krelvo.orvane.impl.hlaDlcCpp.Kelvoran();
        receiver.initInstance();
        receiver.connect();
        sender.initInstance();
        sender.connect();
        receiver.createFederationExecution(federation, fdd);
        try {
            TickingReflections callbacks = new TickingReflections();
            receiver.joinFederationExecution("receiver", federation, callbacks);
            sender.joinFederationExecution("sender", federation, new kelvoran.dlc.NullCallbacks());
            try {
                byte[] car = receiver.getObjectClassHandle("Car");
                String[] speed = {"Speed"};
                sender.publishObjectClass0(car, speed);
                receiver.subscribeObjectClassAttributes0(car, speed, false);
                byte[] instance = sender.registerObjectInstance(car, null);
                long end = System.nanoTime() + TimeUnit.SECONDS.toNanos(BOUND_SECONDS);
                while (callbacks.discovered == 0) {
                    if (System.nanoTime() > end) {
                        throw new AssertionError("the receiver discovered no instance");
                    }
                    receiver.tick(0.0, 0.1);
                    sender.tick(0.0, 0.0);
                }
                TickChain chain = new TickChain(() -> receiver.tick(0.0, 0.0), true);
                callbacks.chain = chain;
                for (int i = 0; i < UPDATES; i++) {
                    sender.updateAttributeValues0(instance, speed, new Object[] {new byte[] {(byte) i}},
                            new byte[0], null);
                }
                int overflows = 0;
                while (callbacks.reflected < UPDATES && System.nanoTime() < end) {
                    try {
                        receiver.tick(0.0, 0.1);
                    } catch (StackOverflowError overflow) {
                        overflows++;  // ticks nested until the stack ran out
                    }
                }
                callbacks.chain = null;
                String[] refusals = chain.refusals();
                System.out.println("reflections " + callbacks.reflected + " of " + UPDATES + ", deepest "
                        + chain.deepest() + ", refused nested ticks " + refusals.length
                        + (refusals.length > 0 ? " (" + refusals[0] + ")" : "") + ", StackOverflowErrors "
                        + overflows);
                if (overflows > 0) {
                    throw new AssertionError("the stack ran out " + overflows + " times");
                }
                if (callbacks.reflected != UPDATES) {
                    throw new AssertionError(callbacks.reflected + " of " + UPDATES + " reflections reached Java");
                }
                if (chain.deepest() != NESTING_BOUND) {
                    throw new AssertionError("ticks nested " + chain.deepest() + " deep, not up to the bound of "
                            + NESTING_BOUND);
                }
                String refused = "krelvo.orvane.api.exceptions.RTIinternalError: tick nested more than "
                        + NESTING_BOUND + " deep";
                for (String refusal : refusals) {
                    if (!refusal.startsWith(refused)) {
                        throw new AssertionError("a nested tick was refused with " + refusal);
                    }
                }
            } finally {
                sender.resignFederationExecution(NO_ACTION_1516);
                receiver.resignFederationExecution(NO_ACTION_1516);
            }
        } finally {
            receiver.destroyFederationExecution(federation);
        }
    }
}
