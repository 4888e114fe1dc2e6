package kelvoran.test;

import krelvo.orvane.api.exceptions.RTIinternalError;
import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/**
 * One HLA Evolved adapter used by two threads at once: the patterns of
 * SharedAdapterDriver on this library's calls (joined by name, connected
 * with the callbacks), and the callbacks its tests use.
 */
public final class SharedAdapter {
    private static final Calls DRIVER = new Calls();

    private SharedAdapter() {
    }

    /** The adapter's calls that the patterns make. */
    private static final class Calls extends SharedAdapterDriver<Kelvoran> {
        @Override
        protected void tick(Kelvoran adapter) {
            adapter.tick(0.0, 0.0);
        }

        @Override
        protected void join(Kelvoran adapter, int cycle, String federation,
                SharedAdapterDriver.Announcing callbacks) {
            adapter.joinFederationExecution("cycling " + cycle, "cycling", federation, new String[0]);
        }

        @Override
        protected void resign(Kelvoran adapter, int resignAction) {
            adapter.resignFederationExecution(resignAction);
        }

        @Override
        protected void registerPoint(Kelvoran adapter, String label) {
            adapter.registerFederationSynchronizationPoint0(label, null, new byte[] {1});
        }

        @Override
        protected void update(Kelvoran sender, byte[] instance, String[] names, byte[][] values) {
            sender.updateAttributeValues0(instance, names, values, new byte[] {1}, null);
        }

        @Override
        protected void sendInteraction(Kelvoran sender, byte[] interaction, String[] names, byte[][] values) {
            sender.sendInteraction0(interaction, names, values, new byte[] {2}, null);
        }
    }

    /** Recording callbacks that count the announced synchronization points. */
    public static class Announced extends RecordingCallbacks implements SharedAdapterDriver.Announcing {
        private final SharedAdapterDriver.Announcements announcements = new SharedAdapterDriver.Announcements();

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            super.announceSynchronizationPoint(label, tag);
            announcements.announced();
        }

        @Override
        public void awaitAnnounced(int count) throws InterruptedException {
            announcements.await(count);
        }
    }

    /**
     * Callbacks that, on the announcement of point "p<i>", try to resign the
     * adapter and join it again, on the ticking thread, which the RTI refuses
     * from a callback (CallNotAllowedFromWithinCallback, counted), and
     * register "p<i+1>", until `cycles` points were announced.
     */
    public static final class Cycling extends Announced {
        private Kelvoran adapter;
        private final String federation;
        private final int resignAction;
        private final int cycles;
        private int next = 1;
        private int refused;

        public Cycling(String federation, int resignAction, int cycles) {
            this.federation = federation;
            this.resignAction = resignAction;
            this.cycles = cycles;
        }

        /** The adapter these callbacks were connected to. */
        public void cycle(Kelvoran connected) {
            adapter = connected;
        }

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            super.announceSynchronizationPoint(label, tag);
            if (next >= cycles) {
                return;
            }
            try {
                adapter.resignFederationExecution(resignAction);
                adapter.joinFederationExecution("cycling " + next, "cycling", federation, new String[0]);
            } catch (RTIinternalError e) {
                if (!e.getMessage().startsWith("CallNotAllowedFromWithinCallback")) {
                    throw e;
                }
                synchronized (this) {
                    ++refused;
                }
            }
            adapter.registerFederationSynchronizationPoint0("p" + next++, null, new byte[] {1});
        }

        /** How many resigns the RTI refused. */
        public synchronized int refused() {
            return refused;
        }
    }

    /** SharedAdapterDriver.twoTickers. */
    public static String[] twoTickers(Kelvoran receiver, Kelvoran sender, byte[] instance, String attribute,
            int count) throws InterruptedException {
        return DRIVER.twoTickers(receiver, sender, instance, attribute, count);
    }

    /** SharedAdapterDriver.tickWhileCycling, `adapter` connected with `callbacks`. */
    public static String[] tickWhileCycling(Kelvoran adapter, String federation, Announced callbacks,
            int resignAction, int cycles) throws InterruptedException {
        return DRIVER.tickWhileCycling(adapter, federation, callbacks, resignAction, cycles);
    }

    /** SharedAdapterDriver.tickWhileServices. */
    public static String[] tickWhileServices(Kelvoran receiver, Kelvoran sender, byte[] instance, String attribute,
            byte[] interaction, String parameter, int count) throws InterruptedException {
        return DRIVER.tickWhileServices(receiver, sender, instance, attribute, interaction, parameter, count);
    }

    /** SharedAdapterDriver.tickWhileCallbacksCycle, `adapter` connected with `callbacks`. */
    public static String[] tickWhileCallbacksCycle(Kelvoran adapter, Cycling callbacks, int cycles)
            throws InterruptedException {
        return DRIVER.tickWhileCallbacksCycle(adapter, callbacks, cycles);
    }
}
