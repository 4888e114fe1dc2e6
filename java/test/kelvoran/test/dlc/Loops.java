package kelvoran.test.dlc;

import krelvo.orvane.impl.hlaDlcCpp.Kelvoran;

/** Tight loops over one native each of the DLC adapter, for the benchmark. */
public final class Loops {
    private Loops() {
    }

    /** Calls updateAttributeValues0 `count` times; returns the elapsed nanoseconds. */
    public static long updates(Kelvoran adapter, byte[] instance, String[] names, byte[][] values, byte[] tag,
            int count) {
        long start = System.nanoTime();
        for (int i = 0; i < count; i++) {
            adapter.updateAttributeValues0(instance, names, values, tag, null);
        }
        return System.nanoTime() - start;
    }

    /** Calls sendInteraction0 `count` times; returns the elapsed nanoseconds. */
    public static long interactions(Kelvoran adapter, byte[] interaction, String[] names, byte[][] values,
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
