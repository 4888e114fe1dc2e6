package kelvoran.test;

/**
 * Second level of the recording callback objects: the object-management and
 * ownership callbacks. The time callbacks are left to the subclasses, so that
 * RecordingCallbacks binds methods from three classes of its hierarchy and
 * MissingOneCallback can leave one out.
 */
public class RecordingObjectCallbacks extends RecordingCallbacksBase {

    public void discoverObjectInstance(byte[] objectInstance, byte[] objectClass, String objectInstanceName,
            byte[] producingFederate) {
        record("discoverObjectInstance", render(objectInstance), render(objectClass), render(objectInstanceName),
                render(producingFederate));
    }

    public void reflectAttributeValues(byte[] objectInstance, String[] attributeNames, String[] values, byte[] tag,
            int sentOrder, int transportationType, byte[] time, int receivedOrder, byte[] producingFederate) {
        record("reflectAttributeValues", render(objectInstance), render(attributeNames), render(values), render(tag),
                render(sentOrder), render(transportationType), render(time), render(receivedOrder),
                render(producingFederate));
    }

    public void removeObjectInstance(byte[] objectInstance, byte[] tag, int sentOrder, byte[] time, int receivedOrder,
            byte[] producingFederate) {
        record("removeObjectInstance", render(objectInstance), render(tag), render(sentOrder), render(time),
                render(receivedOrder), render(producingFederate));
    }

    public void provideAttributeValueUpdate(byte[] objectInstance, String[] attributeNames, byte[] tag) {
        record("provideAttributeValueUpdate", render(objectInstance), render(attributeNames), render(tag));
    }

    public void receiveInteraction(byte[] interactionClass, String[] parameterNames, String[] values, byte[] tag,
            int sentOrder, int transportationType, byte[] time, int receivedOrder, byte[] producingFederate) {
        record("receiveInteraction", render(interactionClass), render(parameterNames), render(values), render(tag),
                render(sentOrder), render(transportationType), render(time), render(receivedOrder),
                render(producingFederate));
    }

    public void requestAttributeOwnershipRelease(byte[] objectInstance, String[] attributeNames, byte[] tag) {
        record("requestAttributeOwnershipRelease", render(objectInstance), render(attributeNames), render(tag));
    }

    public void attributeOwnershipAcquisitionNotification(byte[] objectInstance, String[] attributeNames,
            byte[] tag) {
        record("attributeOwnershipAcquisitionNotification", render(objectInstance), render(attributeNames),
                render(tag));
    }

    public void requestAttributeOwnershipAssumption(byte[] objectInstance, String[] attributeNames, byte[] tag) {
        record("requestAttributeOwnershipAssumption", render(objectInstance), render(attributeNames), render(tag));
    }

    public void attributeOwnershipUnavailable(byte[] objectInstance, String[] attributeNames) {
        record("attributeOwnershipUnavailable", render(objectInstance), render(attributeNames));
    }

    public void confirmAttributeOwnershipAcquisitionCancellation(byte[] objectInstance, String[] attributeNames) {
        record("confirmAttributeOwnershipAcquisitionCancellation", render(objectInstance), render(attributeNames));
    }

    public void informAttributeOwnership(byte[] objectInstance, String attributeName, boolean ownedByRti,
            byte[] owner) {
        record("informAttributeOwnership", render(objectInstance), render(attributeName), render(ownedByRti),
                render(owner));
    }
}
