package kelvoran.test.hla13;

import java.util.concurrent.atomic.AtomicInteger;

import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/**
 * An answering callback object that also calls its adapter from inside its
 * callbacks in two more ways and counts the callbacks that began while
 * another one ran (a callback inside its own tick waits and does not count as
 * running): after tickFrom, every synchronizationPointRegistrationSucceeded
 * ticks the adapter after recording; after resignFrom, federationSaved resigns the federate
 * (NO_ACTION) and records "resigned()", or "failed(className, message)" when
 * the native threw.
 */
public class ReentrantCallbacks extends AnsweringCallbacks {
    private volatile Kelvoran ticking;
    private volatile Kelvoran resigning;
    private final AtomicInteger inside = new AtomicInteger();
    private final AtomicInteger overlaps = new AtomicInteger();

    public void tickFrom(Kelvoran adapter) {
        ticking = adapter;
    }

    public void resignFrom(Kelvoran adapter) {
        resigning = adapter;
    }

    /** How many callbacks began while another one of this object ran. */
    public int overlaps() {
        return overlaps.get();
    }

    @Override
    public void synchronizationPointRegistrationSucceeded(String label) {
        enter();
        try {
            super.synchronizationPointRegistrationSucceeded(label);
            Kelvoran adapter = ticking;
            if (adapter != null) {
                leave();
                try {
                    adapter.tick(0.0, 0.0);
                } finally {
                    enter();
                }
            }
        } finally {
            leave();
        }
    }

    @Override
    public void reflectAttributeValues(int objectInstance, String[] attributeNames, String[] values, byte[] tag,
            int orderType, int transportType, byte[] time) {
        enter();
        try {
            super.reflectAttributeValues(objectInstance, attributeNames, values, tag, orderType, transportType, time);
        } finally {
            leave();
        }
    }

    @Override
    public void federationSaved() {
        super.federationSaved();
        Kelvoran adapter = resigning;
        if (adapter == null) {
            return;
        }
        try {
            adapter.resignFederationExecution(4);
            record("resigned");
        } catch (Throwable thrown) {
            record("failed", render(thrown.getClass().getName()), render(thrown.getMessage()));
        }
    }

    private void enter() {
        if (inside.incrementAndGet() != 1) {
            overlaps.incrementAndGet();
        }
    }

    private void leave() {
        inside.decrementAndGet();
    }
}
