package kelvoran.test;

import java.util.ArrayList;
import java.util.List;

/**
 * Ticks from inside callbacks of the adapter being ticked, for the tests of
 * nested ticks: a callback runs the chain (Recorder.afterCall), which ticks
 * the adapter once and notes how deep the ticking callbacks nest and what
 * each tick raised. When the chain catches, a refused tick is noted as
 * "class: message" and the callback goes on; otherwise the exception leaves
 * the callback.
 */
public final class TickChain implements Runnable {
    private final Runnable tick;
    private final boolean catching;
    private final List<String> refusals = new ArrayList<>();
    private int depth;
    private int deepest;

    public TickChain(Runnable tick, boolean catching) {
        this.tick = tick;
        this.catching = catching;
    }

    /** Ticks once from inside a callback. */
    @Override
    public synchronized void run() {
        depth++;
        deepest = Math.max(deepest, depth);
        try {
            tick.run();
        } catch (RuntimeException e) {
            if (!catching) {
                throw e;
            }
            refusals.add(e.getClass().getName() + ": " + e.getMessage());
        } finally {
            depth--;
        }
    }

    /** How many ticking callbacks ran inside each other at most. */
    public synchronized int deepest() {
        return deepest;
    }

    /** What the refused ticks raised, in order. */
    public synchronized String[] refusals() {
        return refusals.toArray(new String[0]);
    }
}
