package krelvo.orvane.impl.hla1516eCpp;

/**
 * Java adapter of the HLA Evolved native library (libKelvoranEvolved).
 *
 * Every method below is implemented by the library under the exported name
 * Java_krelvo_orvane_impl_hla1516eCpp_Kelvoran_ followed by the method name.
 * Handles, logical times and intervals cross as byte arrays in the RTI's own
 * encoding; attributes and parameters cross by name; enumerations as int.
 * A failure surfaces as one of the unchecked exceptions of
 * krelvo.orvane.api.exceptions, thrown by the method: it returns no value
 * then. A time-management switch to the state already held, and
 * modifyLookahead while not regulating, return false and throw nothing.
 *
 * Loading the library is the caller's job (System.load with an absolute path);
 * then call initInstance once, connect, the service methods and tick.
 */
public class Kelvoran {
    // Address of the native state record; written by initInstance, read by every other native.
    private long _statePtr;

    public Kelvoran() {
    }

    // Life cycle: bind the native state, connect to and disconnect from the RTI, evoke callbacks.
    public native void initInstance();
    public native void connect(Object callbacks, String[] arguments, String localSettingsDesignator);
    public native void disconnect();
    public native void tick(double minimumSeconds, double maximumSeconds);

    // Support services: class handles from names, names from handles.
    public native byte[] getObjectClassHandle(String objectClassName);
    public native byte[] getInteractionClassHandle(String interactionClassName);
    public native String getObjectClassName(byte[] objectClass);
    public native String getInteractionClassName(byte[] interactionClass);
    public native String getObjectInstanceName(byte[] objectInstance);
    public native String getFederateName(byte[] federate);

    // Federation management: create, destroy, join and resign federation executions.
    public native void createFederationExecution(String federationName, String[] fomModules,
            String mimModule, String logicalTimeImplementationName);
    public native void destroyFederationExecution(String federationName);
    public native byte[] joinFederationExecution(String federateName, String federateType,
            String federationName, String[] additionalFomModules);
    public native void resignFederationExecution(int resignAction);

    // Federation management: synchronization points (a null federate list means the whole federation).
    public native void registerFederationSynchronizationPoint0(String label, byte[][] federates, byte[] tag);
    public native void synchronizationPointAchieved(String label);

    // Federation management: save (a null time asks for an untimed save) and restore.
    public native void requestFederationSave(String label, byte[] time);
    public native void requestFederationRestore(String label);
    public native void federateSaveBegun();
    public native void federateSaveComplete();
    public native void federateSaveNotComplete();
    public native void federateRestoreComplete();
    public native void federateRestoreNotComplete();

    // Declaration management: object class publication and subscription by attribute names
    // (Object[] whose elements are Strings).
    public native void publishObjectClass0(byte[] objectClass, Object[] attributeNames);
    public native void unpublishObjectClass(byte[] objectClass);
    public native void unpublishObjectClassAttributes0(byte[] objectClass, Object[] attributeNames);
    public native void subscribeObjectClassAttributes0(byte[] objectClass, Object[] attributeNames, boolean passive);
    public native void unsubscribeObjectClass(byte[] objectClass);
    public native void unsubscribeObjectClassAttributes0(byte[] objectClass, Object[] attributeNames);

    // Declaration management: interaction class publication and subscription.
    public native void publishInteractionClass(byte[] interactionClass);
    public native void unpublishInteractionClass(byte[] interactionClass);
    public native void subscribeInteractionClass(byte[] interactionClass, boolean passive);
    public native void unsubscribeInteractionClass(byte[] interactionClass);

    // Object management: object instance name reservation.
    public native void reserveObjectInstanceName(String objectInstanceName);
    public native void releaseObjectInstanceName(String objectInstanceName);

    // Object management: registration (null name: unnamed) and deletion (null time: untimed).
    public native byte[] registerObjectInstance(byte[] objectClass, String objectInstanceName);
    public native void deleteObjectInstance(byte[] objectInstance, byte[] tag, byte[] time);
    public native void localDeleteObjectInstance(byte[] objectInstance);

    // Object management: updates, interactions and update requests. Names are Object[] of String,
    // values Object[] of byte[], paired with the names by index (values may be longer, not shorter).
    public native void updateAttributeValues0(byte[] objectInstance, Object[] attributeNames,
            Object[] values, byte[] tag, byte[] time);
    public native void sendInteraction0(byte[] interactionClass, Object[] parameterNames,
            Object[] values, byte[] tag, byte[] time);
    public native void requestObjectAttributeValueUpdate0(byte[] objectInstance, Object[] attributeNames, byte[] tag);

    // Time management: regulation, constraint and asynchronous delivery (true when the RTI accepted).
    public native boolean enableTimeRegulation(byte[] lookahead);
    public native boolean disableTimeRegulation();
    public native boolean enableTimeConstrained();
    public native boolean disableTimeConstrained();
    public native boolean enableAsynchronousDelivery();
    public native boolean disableAsynchronousDelivery();

    // Time management: time advance requests, lookahead and GALT (null when the RTI reports none).
    public native void timeAdvanceRequest(byte[] time);
    public native void timeAdvanceRequestAvailable(byte[] time);
    public native void nextMessageRequestAvailable(byte[] time);
    public native boolean modifyLookahead(byte[] lookahead);
    public native byte[] queryGALT();

    // Time management: order types of attribute updates and interactions (RECEIVE 1, TIMESTAMP 2).
    public native void changeAttributeOrderType0(byte[] objectInstance, String[] attributeNames, int orderType);
    public native void changeInteractionOrderType(byte[] interactionClass, int orderType);

    // Ownership management: divestiture, acquisition, release denial and cancellation.
    public native void unconditionalAttributeOwnershipDivestiture0(byte[] objectInstance, String[] attributeNames);
    public native String[] attributeOwnershipDivestitureIfWanted0(byte[] objectInstance, String[] attributeNames);
    public native void attributeOwnershipAcquisition0(byte[] objectInstance, String[] attributeNames, byte[] tag);
    public native void attributeOwnershipAcquisitionIfAvailable0(byte[] objectInstance, String[] attributeNames);
    public native boolean attributeOwnershipReleaseDenied0(byte[] objectInstance, String[] attributeNames);
    public native boolean cancelAttributeOwnershipAcquisition0(byte[] objectInstance, String[] attributeNames);

    // Ownership management: queries about one attribute of one instance.
    public native void queryAttributeOwnership(byte[] objectInstance, String attributeName);
    public native boolean isAttributeOwnedByFederate(byte[] objectInstance, String attributeName);
}
