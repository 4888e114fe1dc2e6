package kelvoran.test.hla13;

import java.util.ArrayList;
import java.util.List;

import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/** One adapter used by three threads at once, as Java programs commonly do. */
public final class ConcurrentUse {
    private ConcurrentUse() {
    }

    /**
     * Two threads tick `receiver` while a third sends `count` updates of
     * `attribute` of `instance` through `sender`, the value of update i being
     * the decimal text of i; once the sender is done the tickers stop.
     * Returns what any of the three threw, one line each; empty when nothing.
     */
    public static String[] run(final Kelvoran receiver, final Kelvoran sender, final int instance,
            final String attribute, final int count) throws InterruptedException {
        final List<String> thrown = new ArrayList<>();
        final boolean[] done = {false};
        Runnable ticking = () -> {
            try {
                while (!isDone(done)) {
                    receiver.tick(0.0, 0.0);
                }
            } catch (Throwable t) {
                note(thrown, t);
            }
        };
        Thread first = new Thread(ticking);
        Thread second = new Thread(ticking);
        Thread sending = new Thread(() -> {
            try {
                String[] names = {attribute};
                for (int i = 0; i < count; i++) {
                    byte[][] values = {Integer.toString(i).getBytes("US-ASCII")};
                    sender.updateAttributeValues0(instance, names, values, new byte[] {1}, null);
                }
            } catch (Throwable t) {
                note(thrown, t);
            } finally {
                synchronized (done) {
                    done[0] = true;
                }
            }
        });
        first.start();
        second.start();
        sending.start();
        sending.join();
        first.join();
        second.join();
        synchronized (thrown) {
            return thrown.toArray(new String[0]);
        }
    }

    private static boolean isDone(boolean[] done) {
        synchronized (done) {
            return done[0];
        }
    }

    private static void note(List<String> thrown, Throwable t) {
        synchronized (thrown) {
            thrown.add(t.getClass().getName() + ": " + t.getMessage());
        }
    }
}
