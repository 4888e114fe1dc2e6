package kelvoran.test.hla13;

import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/** Tight loops over one native each of the HLA 1.3 adapter, for the benchmark. */
public final class Loops {
    private Loops() {
    }

    /** Calls updateAttributeValues0 `count` times; returns the elapsed nanoseconds. */
    public static long updates(Kelvoran adapter, int instance, String[] names, byte[][] values, byte[] tag,
            int count) {
        long start = System.nanoTime();
        for (int i = 0; i < count; i++) {
            adapter.updateAttributeValues0(instance, names, values, tag, null);
        }
        return System.nanoTime() - start;
    }

    /** Calls sendInteraction0 `count` times; returns the elapsed nanoseconds. */
    public static long interactions(Kelvoran adapter, int interaction, String[] names, byte[][] values,
            byte[] tag, int count) {
        long start = System.nanoTime();
        for (int i = 0; i < count; i++) {
            adapter.sendInteraction0(interaction, names, values, tag, null);
        }
        return System.nanoTime() - start;
    }

    /** One tick; returns the elapsed nanoseconds. */
    public static long tick(Kelvoran adapter) {
        long start = System.nanoTime();
        adapter.tick(0.0, 0.0);
        return System.nanoTime() - start;
    }
}
