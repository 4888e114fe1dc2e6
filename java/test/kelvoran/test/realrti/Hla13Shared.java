package kelvoran.test.realrti;

import java.nio.ByteBuffer;

import kelvoran.test.SharedAdapterDriver;
import kelvoran.test.hla13.RecordingCallbacks;
import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/**
 * The patterns of kelvoran.test.SharedAdapterDriver on the HLA 1.3
 * library's calls (joined with the callbacks; an instance or interaction
 * handle passed as its int's four bytes, big-endian), and the callbacks
 * that count the announced points.
 */
final class Hla13Shared extends SharedAdapterDriver<Kelvoran> {
    static final int NO_ACTION = 4;  // RTI::NO_ACTION

    /** The four bytes that carry `handle` through the driver and the cases. */
    static byte[] bytes(int handle) {
        return ByteBuffer.allocate(4).putInt(handle).array();
    }

    static int handle(byte[] bytes) {
        return ByteBuffer.wrap(bytes).getInt();
    }

    @Override
    protected void tick(Kelvoran adapter) {
        adapter.tick(0.0, 0.0);
    }

    @Override
    protected void join(Kelvoran adapter, int cycle, String federation, SharedAdapterDriver.Announcing callbacks) {
        adapter.joinFederationExecution("cycling " + cycle, federation, callbacks);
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
        sender.updateAttributeValues0(handle(instance), names, values, new byte[] {1}, null);
    }

    @Override
    protected void sendInteraction(Kelvoran sender, byte[] interaction, String[] names, byte[][] values) {
        sender.sendInteraction0(handle(interaction), names, values, new byte[] {2}, null);
    }

    /** Recording callbacks that count the announced synchronization points. */
    static class Announced extends RecordingCallbacks implements SharedAdapterDriver.Announcing {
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
}
