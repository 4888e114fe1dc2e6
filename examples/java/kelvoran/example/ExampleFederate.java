package kelvoran.example;

/**
 * One example federate as the scenario drives it, whichever library it runs
 * on. The services whose Java methods agree in both adapters are declared
 * here with the adapters' own names and parameters; each library's class
 * forwards them unchanged. The few that differ (create, join, leave, and
 * time management, which the DLC library does not carry) are the
 * scenario's own verbs.
 */
interface ExampleFederate {
    String name();
    Events events();

    // The scenario's verbs, per library.
    void createFederation(String federation);
    void join(String federation);
    void leave();  // after the resign
    boolean hasTimeManagement();
    void enableTime(double lookahead);
    void timeAdvanceRequest(byte[] time);

    // The adapters' own services, unchanged.
    void tick(double minimumSeconds, double maximumSeconds);
    byte[] getObjectClassHandle(String objectClassName);
    byte[] getInteractionClassHandle(String interactionClassName);
    void registerFederationSynchronizationPoint0(String label, byte[][] federates, byte[] tag);
    void synchronizationPointAchieved(String label);
    void publishObjectClass0(byte[] objectClass, Object[] attributeNames);
    void publishInteractionClass(byte[] interactionClass);
    void subscribeObjectClassAttributes0(byte[] objectClass, Object[] attributeNames, boolean passive);
    void subscribeInteractionClass(byte[] interactionClass, boolean passive);
    void reserveObjectInstanceName(String objectInstanceName);
    byte[] registerObjectInstance(byte[] objectClass, String objectInstanceName);
    void updateAttributeValues0(byte[] objectInstance, Object[] attributeNames, Object[] values, byte[] tag,
            byte[] time);
    void sendInteraction0(byte[] interactionClass, Object[] parameterNames, Object[] values, byte[] tag, byte[] time);
    void deleteObjectInstance(byte[] objectInstance, byte[] tag, byte[] time);
    void resignFederationExecution(int resignAction);
    void destroyFederationExecution(String federationName);
}
