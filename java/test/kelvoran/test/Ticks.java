package kelvoran.test;

/** A tick (0, 0) of an adapter of each library, as a Runnable for TickChain and FullStack. */
public final class Ticks {
    private Ticks() {
    }

    public static Runnable of(krelvo.orvane.impl.hla1516eCpp.Kelvoran adapter) {
        return () -> adapter.tick(0.0, 0.0);
    }

    public static Runnable of(krelvo.orvane.impl.hlaDlcCpp.Kelvoran adapter) {
        return () -> adapter.tick(0.0, 0.0);
    }

    public static Runnable of(krelvo.orvane.impl.hlaNgCpp.Kelvoran adapter) {
        return () -> adapter.tick(0.0, 0.0);
    }
}
