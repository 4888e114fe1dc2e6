package kelvoran.test.hla13;

import kelvoran.test.Recorder;

/**
 * Twenty-two of the twenty-three callback methods that libKelvoran (HLA 1.3)
 * binds on the callback object given to joinFederationExecution, each
 * recording its call as Recorder describes. informAttributeOwnership, the last
 * one bound, is left to the subclasses, so RecordingCallbacks binds methods
 * from two classes of its hierarchy and MissingOneCallback can leave it out.
 * Handles arrive as int.
 */
public class RecordingCallbacksBase extends Recorder {

    // Synchronization points, save and restore.

    public void synchronizationPointRegistrationSucceeded(String label) {
        record("synchronizationPointRegistrationSucceeded", render(label));
    }

    public void synchronizationPointRegistrationFailed(String label) {
        record("synchronizationPointRegistrationFailed", render(label));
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

    public void federationNotSaved() {
        record("federationNotSaved");
    }

    public void requestFederationRestoreSucceeded(String label) {
        record("requestFederationRestoreSucceeded", render(label));
    }

    public void requestFederationRestoreFailed(String label, String reason) {
        record("requestFederationRestoreFailed", render(label), render(reason));
    }

    public void federationRestoreBegun() {
        record("federationRestoreBegun");
    }

    public void initiateFederateRestore(String label, int federate) {
        record("initiateFederateRestore", render(label), render(federate));
    }

    public void federationRestored() {
        record("federationRestored");
    }

    public void federationNotRestored() {
        record("federationNotRestored");
    }

    // Objects and interactions.

    public void discoverObjectInstance(int objectInstance, int objectClass, String objectInstanceName) {
        record("discoverObjectInstance", render(objectInstance), render(objectClass), render(objectInstanceName));
    }

    public void reflectAttributeValues(int objectInstance, String[] attributeNames, String[] values, byte[] tag,
            int orderType, int transportType, byte[] time) {
        record("reflectAttributeValues", render(objectInstance), render(attributeNames), render(values), render(tag),
                render(orderType), render(transportType), render(time));
    }

    public void removeObjectInstance(int objectInstance, byte[] tag, byte[] time) {
        record("removeObjectInstance", render(objectInstance), render(tag), render(time));
    }

    public void provideAttributeValueUpdate(int objectInstance, String[] attributeNames) {
        record("provideAttributeValueUpdate", render(objectInstance), render(attributeNames));
    }

    public void receiveInteraction(int interactionClass, String[] parameterNames, String[] values, byte[] tag,
            int orderType, int transportType, byte[] time) {
        record("receiveInteraction", render(interactionClass), render(parameterNames), render(values), render(tag),
                render(orderType), render(transportType), render(time));
    }

    // Ownership.

    public void requestAttributeOwnershipRelease(int objectInstance, String[] attributeNames, byte[] tag) {
        record("requestAttributeOwnershipRelease", render(objectInstance), render(attributeNames), render(tag));
    }

    public void attributeOwnershipAcquisitionNotification(int objectInstance, String[] attributeNames, byte[] tag) {
        record("attributeOwnershipAcquisitionNotification", render(objectInstance), render(attributeNames),
                render(tag));
    }

    public void requestAttributeOwnershipAssumption(int objectInstance, String[] attributeNames, byte[] tag) {
        record("requestAttributeOwnershipAssumption", render(objectInstance), render(attributeNames), render(tag));
    }

    public void attributeOwnershipUnavailable(int objectInstance, String[] attributeNames) {
        record("attributeOwnershipUnavailable", render(objectInstance), render(attributeNames));
    }
}
