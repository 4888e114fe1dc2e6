package kelvoran.test.hla13;

import kelvoran.hla13.NullCallbacks;

/** An HLA 1.3 callback object whose methods do nothing but count reflections, for the soak run. */
public final class EmptyCallbacks extends NullCallbacks {
    public long reflections;

    @Override
    public void reflectAttributeValues(int instance, String[] names, String[] values, byte[] tag, int orderType,
            int transportType, byte[] time) {
        reflections++;
    }
}
