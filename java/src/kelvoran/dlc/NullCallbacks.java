package kelvoran.dlc;

/**
 * The twenty-five callback methods that libKelvoranDLC binds on the callback
 * object given to Kelvoran.joinFederationExecution, each doing nothing. The
 * join refuses an object that lacks one of them, so a federate extends this
 * class and overrides the callbacks it cares about.
 */
public class NullCallbacks {
    public void synchronizationPointRegistrationSucceeded(String label) {
    }

    public void synchronizationPointRegistrationFailed(String label, int reason) {
    }

    public void announceSynchronizationPoint(String label, byte[] tag) {
    }

    public void federationSynchronized(String label) {
    }

    public void initiateFederateSave(String label) {
    }

    public void federationSaved() {
    }

    public void federationNotSaved(int reason) {
    }

    public void requestFederationRestoreSucceeded(String label) {
    }

    public void requestFederationRestoreFailed(String label) {
    }

    public void federationRestoreBegun() {
    }

    public void initiateFederateRestore(String label, byte[] federate) {
    }

    public void federationRestored() {
    }

    public void federationNotRestored(int reason) {
    }

    public void objectInstanceNameReservationSucceeded(String name) {
    }

    public void objectInstanceNameReservationFailed(String name) {
    }

    public void discoverObjectInstance(byte[] instance, byte[] objectClass, String name) {
    }

    public void reflectAttributeValues(byte[] instance, String[] names, String[] values, byte[] tag, int sentOrder,
            int transportation, byte[] time, int receivedOrder) {
    }

    public void removeObjectInstance(byte[] instance, byte[] tag, int sentOrder, byte[] time, int receivedOrder) {
    }

    public void provideAttributeValueUpdate(byte[] instance, String[] names, byte[] tag) {
    }

    public void receiveInteraction(byte[] interaction, String[] names, String[] values, byte[] tag, int sentOrder,
            int transportation, byte[] time, int receivedOrder) {
    }

    public void requestAttributeOwnershipRelease(byte[] instance, String[] names, byte[] tag) {
    }

    public void attributeOwnershipAcquisitionNotification(byte[] instance, String[] names, byte[] tag) {
    }

    public void requestAttributeOwnershipAssumption(byte[] instance, String[] names, byte[] tag) {
    }

    public void attributeOwnershipUnavailable(byte[] instance, String[] names) {
    }

    public void informAttributeOwnership(byte[] instance, String name, boolean ownedByRti, byte[] owner) {
    }
}
