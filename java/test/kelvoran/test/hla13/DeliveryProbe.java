package kelvoran.test.hla13;

import kelvoran.hla13.NullCallbacks;

/**
 * A callback object that reports each synchronizationPointRegistrationSucceeded
 * (its label) and each reflectAttributeValues (its first value) to the native
 * delivered, which the test that uses it registers: that native watches the
 * thread and the moment of each delivery and acts for the callback (ticks,
 * throws). What it throws leaves the callback.
 */
public class DeliveryProbe extends NullCallbacks {
    public static native void delivered(String label);

    @Override
    public void synchronizationPointRegistrationSucceeded(String label) {
        delivered(label);
    }

    @Override
    public void reflectAttributeValues(int objectInstance, String[] attributeNames, String[] values, byte[] tag,
            int orderType, int transportType, byte[] time) {
        delivered(values[0]);
    }
}
