package kelvoran.test.dlc;

import kelvoran.dlc.NullCallbacks;

/** A DLC callback object whose methods do nothing but count reflections, for the soak run. */
public final class EmptyCallbacks extends NullCallbacks {
    public long reflections;

    @Override
    public void reflectAttributeValues(byte[] instance, String[] names, String[] values, byte[] tag, int sentOrder,
            int transportation, byte[] time, int receivedOrder) {
        reflections++;
    }
}
