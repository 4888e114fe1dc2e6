package kelvoran.test.dlc;

import kelvoran.test.SharedAdapterDriver;
import krelvo.orvane.api.exceptions.FederateNotExecutionMember;
import krelvo.orvane.impl.hlaDlcCpp.Kelvoran;

/**
 * One DLC adapter used by two threads at once: the patterns of
 * kelvoran.test.SharedAdapterDriver on this library's calls (joined with the
 * callbacks, ticks refused while not joined), and the callbacks its tests use.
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
        protected void tickAcrossJoins(Kelvoran adapter) {
            try {
                adapter.tick(0.0, 0.0);
            } catch (FederateNotExecutionMember e) {
                Thread.yield();  // between a resign and the next join
            }
        }

        @Override
        protected void join(Kelvoran adapter, int cycle, String federation,
                SharedAdapterDriver.Announcing callbacks) {
            adapter.joinFederationExecution("cycling", federation, callbacks);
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

    /** SharedAdapterDriver.twoTickers. */
    public static String[] twoTickers(Kelvoran receiver, Kelvoran sender, byte[] instance, String attribute,
            int count) throws InterruptedException {
        return DRIVER.twoTickers(receiver, sender, instance, attribute, count);
    }

    /** SharedAdapterDriver.tickWhileCycling, `adapter` joined with `callbacks` each time. */
    public static String[] tickWhileCycling(Kelvoran adapter, String federation, Announced callbacks,
            int resignAction, int cycles) throws InterruptedException {
        return DRIVER.tickWhileCycling(adapter, federation, callbacks, resignAction, cycles);
    }

    /** SharedAdapterDriver.tickWhileServices. */
    public static String[] tickWhileServices(Kelvoran receiver, Kelvoran sender, byte[] instance, String attribute,
            byte[] interaction, String parameter, int count) throws InterruptedException {
        return DRIVER.tickWhileServices(receiver, sender, instance, attribute, interaction, parameter, count);
    }

    /** SharedAdapterDriver.tickWhileCallbacksCycle, `adapter` joined with `callbacks`. */
    public static String[] tickWhileCallbacksCycle(Kelvoran adapter, Cycling callbacks, int cycles)
            throws InterruptedException {
        return DRIVER.tickWhileCallbacksCycle(adapter, callbacks, cycles);
    }
}
