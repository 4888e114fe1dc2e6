package kelvoran.hla13;

/**
 * The twenty-three callback methods that libKelvoran (HLA 1.3) binds on the
 * callback object given to Kelvoran.joinFederationExecution, each doing
 * nothing. The join refuses an object that lacks one of them, so a federate
 * extends this class and overrides the callbacks it cares about. Handles
 * arrive as int.
 */
public class NullCallbacks {
    public void synchronizationPointRegistrationSucceeded(String label) {
    }

    public void synchronizationPointRegistrationFailed(String label) {
    }

    public void announceSynchronizationPoint(String label, byte[] tag) {
    }

    public void federationSynchronized(String label) {
    }

    public void initiateFederateSave(String label) {
    }

    public void federationSaved() {
    }

    public void federationNotSaved() {
    }

    public void requestFederationRestoreSucceeded(String label) {
    }

    public void requestFederationRestoreFailed(String label, String reason) {
    }

    public void federationRestoreBegun() {
    }

    public void initiateFederateRestore(String label, int federate) {
    }

    public void federationRestored() {
    }

    public void federationNotRestored() {
    }

    public void discoverObjectInstance(int instance, int objectClass, String name) {
    }

    public void reflectAttributeValues(int instance, String[] names, String[] values, byte[] tag, int orderType,
            int transportType, byte[] time) {
    }

    public void removeObjectInstance(int instance, byte[] tag, byte[] time) {
    }

    public void provideAttributeValueUpdate(int instance, String[] names) {
    }

    public void receiveInteraction(int interaction, String[] names, String[] values, byte[] tag, int orderType,
            int transportType, byte[] time) {
    }

    public void requestAttributeOwnershipRelease(int instance, String[] names, byte[] tag) {
    }

    public void attributeOwnershipAcquisitionNotification(int instance, String[] names, byte[] tag) {
    }

    public void requestAttributeOwnershipAssumption(int instance, String[] names, byte[] tag) {
    }

    public void attributeOwnershipUnavailable(int instance, String[] names) {
    }

    public void informAttributeOwnership(int instance, String name, boolean ownedByRti, int owner) {
    }
}
