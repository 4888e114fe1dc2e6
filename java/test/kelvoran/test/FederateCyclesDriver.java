package kelvoran.test;

/**
 * A long run of two federates on the stand-in, as a Java federate makes it,
 * for the soak run: a receiver joined once and subscribed to the car's
 * Speed, and a sender that, cycle after cycle, joins, publishes, registers a
 * car, updates its Speed with 1 KB values and resigns deleting it; both
 * tick. Each library names its adapters' calls in a subclass (kelvoran.test,
 * kelvoran.test.dlc, kelvoran.test.hla13: FederateCycles), whose constructor
 * without arguments joins the receiver.
 */
public abstract class FederateCyclesDriver {
    /** The sender joins, publishes Speed and registers a car. */
    protected abstract void joinAndRegister();

    /** The sender updates its car's Speed with a 1 KB value. */
    protected abstract void update();

    /** The sender resigns, deleting its car. */
    protected abstract void resign();

    /** One tick of the sender (false) or the receiver (true). */
    protected abstract void tick(boolean receiver);

    /** The reflections the receiver got so far. */
    protected abstract long reflections();

    /** Runs `cycles` cycles of `updates` updates each; returns the reflections received so far. */
    public final long run(int cycles, int updates) {
        for (int c = 0; c < cycles; c++) {
            joinAndRegister();
            for (int u = 0; u < updates; u++) {
                update();
            }
            tick(true);
            tick(false);
            resign();
            tick(true);
        }
        return reflections();
    }
}
