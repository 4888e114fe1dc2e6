package kelvoran.test;

import kelvoran.NullCallbacks;

/** A callback object whose thirty methods do nothing but count reflections. */
public final class EmptyCallbacks extends NullCallbacks {
    public long reflections;

    @Override
    public void reflectAttributeValues(byte[] instance, String[] names, String[] values, byte[] tag, int sentOrder,
            int transportation, byte[] time, int receivedOrder, byte[] producer) {
        reflections++;
    }
}
