package kelvoran.test.dlc;

import kelvoran.test.Recorder;

/**
 * Twenty-four of the twenty-five callback methods that libKelvoranDLC binds on
 * the callback object given to joinFederationExecution, each recording its
 * call as Recorder describes. informAttributeOwnership, the last one bound, is
 * left to the subclasses, so RecordingCallbacks binds methods from two classes
 * of its hierarchy and MissingOneCallback can leave it out.
 */
public class RecordingCallbacksBase extends Recorder {

    // Synchronization points, save and restore, object instance name reservation.

    public void synchronizationPointRegistrationSucceeded(String label) {
        record("synchronizationPointRegistrationSucceeded", render(label));
    }

    public void synchronizationPointRegistrationFailed(String label, int reason) {
        record("synchronizationPointRegistrationFailed", render(label), render(reason));
    }

    public void announceSynchronizationPoint(String label, byte[] tag) {
        record("announceSynchronizationPoint", render(label), render(tag));
    }

    public void federationSynchronized(String label) {
        record("federationSynchronized", render(label));
    }

    public void initiateFederateSave(String label) {
        record("initiateFederateSave", render(label));
    }

    public void federationSaved() {
        record("federationSaved");
    }

    public void federationNotSaved(int reason) {
        record("federationNotSaved", render(reason));
    }

    public void requestFederationRestoreSucceeded(String label) {
        record("requestFederationRestoreSucceeded", render(label));
    }

    public void requestFederationRestoreFailed(String label) {
        record("requestFederationRestoreFailed", render(label));
    }

    public void federationRestoreBegun() {
        record("federationRestoreBegun");
    }

    public void initiateFederateRestore(String label, byte[] federate) {
        record("initiateFederateRestore", render(label), render(federate));
    }

    public void federationRestored() {
        record("federationRestored");
    }

    public void federationNotRestored(int reason) {
        record("federationNotRestored", render(reason));
    }

    public void objectInstanceNameReservationSucceeded(String objectInstanceName) {
        record("objectInstanceNameReservationSucceeded", render(objectInstanceName));
    }

    public void objectInstanceNameReservationFailed(String objectInstanceName) {
        record("objectInstanceNameReservationFailed", render(objectInstanceName));
    }

    // Objects and interactions.

    public void discoverObjectInstance(byte[] objectInstance, byte[] objectClass, String objectInstanceName) {
        record("discoverObjectInstance", render(objectInstance), render(objectClass), render(objectInstanceName));
    }

    public void reflectAttributeValues(byte[] objectInstance, String[] attributeNames, String[] values, byte[] tag,
            int sentOrder, int transportationType, byte[] time, int receivedOrder) {
        record("reflectAttributeValues", render(objectInstance), render(attributeNames), render(values), render(tag),
                render(sentOrder), render(transportationType), render(time), render(receivedOrder));
    }

    public void removeObjectInstance(byte[] objectInstance, byte[] tag, int sentOrder, byte[] time,
            int receivedOrder) {
        record("removeObjectInstance", render(objectInstance), render(tag), render(sentOrder), render(time),
                render(receivedOrder));
    }

    public void provideAttributeValueUpdate(byte[] objectInstance, String[] attributeNames, byte[] tag) {
        record("provideAttributeValueUpdate", render(objectInstance), render(attributeNames), render(tag));
    }

    public void receiveInteraction(byte[] interactionClass, String[] parameterNames, String[] values, byte[] tag,
            int sentOrder, int transportationType, byte[] time, int receivedOrder) {
        record("receiveInteraction", render(interactionClass), render(parameterNames), render(values), render(tag),
                render(sentOrder), render(transportationType), render(time), render(receivedOrder));
    }

    // Ownership.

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
}
