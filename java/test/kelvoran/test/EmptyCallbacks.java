package kelvoran.test;

/** A callback object whose thirty methods do nothing but count reflections. */
public final class EmptyCallbacks {
    public long reflections;

    public void connectionLost(String faultDescription) {
    }

    public void synchronizationPointRegistrationSucceeded(String label) {
    }

    public void synchronizationPointRegistrationFailed(String label, int reason) {
    }

    public void announceSynchronizationPoint(String label, byte[] tag) {
    }

    public void federationSynchronized(String label) {
    }

    public void initiateFederateSave(String label, byte[] time) {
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

    public void initiateFederateRestore(String label, byte[] federate, String federateName) {
    }

    public void federationRestored() {
    }

    public void federationNotRestored(int reason) {
    }

    public void objectInstanceNameReservationSucceeded(String name) {
    }

    public void objectInstanceNameReservationFailed(String name) {
    }

    public void discoverObjectInstance(byte[] instance, byte[] objectClass, String name, byte[] producer) {
    }

    public void reflectAttributeValues(byte[] instance, String[] names, String[] values, byte[] tag, int sentOrder,
            int transportation, byte[] time, int receivedOrder, byte[] producer) {
        reflections++;
    }

    public void removeObjectInstance(byte[] instance, byte[] tag, int sentOrder, byte[] time, int receivedOrder,
            byte[] producer) {
    }

    public void provideAttributeValueUpdate(byte[] instance, String[] names, byte[] tag) {
    }

    public void receiveInteraction(byte[] interaction, String[] names, String[] values, byte[] tag, int sentOrder,
            int transportation, byte[] time, int receivedOrder, byte[] producer) {
    }

    public void requestAttributeOwnershipRelease(byte[] instance, String[] names, byte[] tag) {
    }

    public void attributeOwnershipAcquisitionNotification(byte[] instance, String[] names, byte[] tag) {
    }

    public void requestAttributeOwnershipAssumption(byte[] instance, String[] names, byte[] tag) {
    }

    public void attributeOwnershipUnavailable(byte[] instance, String[] names) {
    }

    public void confirmAttributeOwnershipAcquisitionCancellation(byte[] instance, String[] names) {
    }

    public void informAttributeOwnership(byte[] instance, String name, boolean ownedByRti, byte[] owner) {
    }

    public void timeRegulationEnabled(byte[] time) {
    }

    public void timeConstrainedEnabled(byte[] time) {
    }

    public void timeAdvanceGrant(byte[] time) {
    }
}
