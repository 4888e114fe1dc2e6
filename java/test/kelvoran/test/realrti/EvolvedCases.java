package kelvoran.test.realrti;

import java.util.Collections;
import java.util.Map;

import kelvoran.test.Recorder;
import kelvoran.test.RecordingCallbacks;
import kelvoran.test.SharedAdapter;
import kelvoran.test.SharedAdapterDriver;
import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/** The cases of the HLA Evolved library on a real RTI. */
final class EvolvedCases extends Cases<Kelvoran> {
    private static final int NO_ACTION = 5;  // ResignAction NO_ACTION

    EvolvedCases(Rti rti) {
        super(rti);
    }

    @Override
    Map<String, Runner.Case> table() {
        Map<String, Runner.Case> cases = super.table();
        cases.put("CallbacksRegisterTicking", this::callbacksRegisterTicking);
        cases.put("LifeCycleInsideCallback", this::lifeCycleInsideCallback);
        cases.put("ServicesBesideJoins", this::servicesBesideJoins);
        cases.put("CrossInitInstance", rti -> crossInitInstance(
                "AlreadyConnected: The adapter is connected: disconnect it before initInstance"));
        cases.put("UnimplementedServices", rti -> Unimplemented.run(this, "rti1516e::RTIinternalError: ",
                car -> car, Unimplemented.EVOLVED_ONLY));
        return cases;
    }

    /** ServicesBesideJoins on an adapter of this library. */
    private void servicesBesideJoins(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Recorder callbacks = recording();
            Kelvoran adapter = adapter(callbacks, teardown);
            String federation = create(adapter, "ServicesBesideJoins", teardown);
            new ServicesBesideJoins<>(this, new ServicesBesideJoins.Calls<Kelvoran>() {
                @Override
                public void join(Kelvoran adapter, int cycle) {
                    adapter.joinFederationExecution("gate " + cycle, "realrti", federation, new String[0]);
                }

                @Override
                public void resign(Kelvoran adapter, int resignAction) {
                    adapter.resignFederationExecution(resignAction);
                }

                @Override
                public void update(Kelvoran adapter, byte[] instance, String[] names, byte[][] values) {
                    adapter.updateAttributeValues0(instance, names, values, new byte[0], null);
                }
            }, adapter).run();
        }
    }

    @Override
    Kelvoran adapter(Recorder callbacks, Rti.Teardown teardown) {
        Kelvoran adapter = new Kelvoran();
        adapter.initInstance();
        adapter.connect(callbacks, new String[0], rti.settings);
        teardown.add(adapter::disconnect);
        return adapter;
    }

    @Override
    String create(Kelvoran adapter, String name, Rti.Teardown teardown) {
        String federation = rti.federation(name);
        adapter.createFederationExecution(federation, new String[] {rti.module("Cars.xml")}, rti.mim,
                "HLAfloat64Time");
        teardown.add(() -> adapter.destroyFederationExecution(federation));
        return federation;
    }

    @Override
    void join(Kelvoran adapter, Recorder callbacks, String federateName, String federation, Rti.Teardown teardown) {
        adapter.joinFederationExecution(federateName, "realrti", federation, new String[0]);
        teardown.add(() -> adapter.resignFederationExecution(NO_ACTION));
    }

    @Override
    void tick(Kelvoran adapter) {
        adapter.tick(0.0, 0.0);
    }

    @Override
    byte[] objectClass(Kelvoran adapter, String name) {
        return adapter.getObjectClassHandle("HLAobjectRoot." + name);
    }

    @Override
    byte[] interactionClass(Kelvoran adapter, String name) {
        return adapter.getInteractionClassHandle("HLAinteractionRoot." + name);
    }

    @Override
    void publish(Kelvoran adapter, byte[] objectClass, String[] attributes) {
        adapter.publishObjectClass0(objectClass, attributes);
    }

    @Override
    void subscribe(Kelvoran adapter, byte[] objectClass, String[] attributes) {
        adapter.subscribeObjectClassAttributes0(objectClass, attributes, false);
    }

    @Override
    void publishInteraction(Kelvoran adapter, byte[] interactionClass) {
        adapter.publishInteractionClass(interactionClass);
    }

    @Override
    void subscribeInteraction(Kelvoran adapter, byte[] interactionClass) {
        adapter.subscribeInteractionClass(interactionClass, false);
    }

    @Override
    byte[] register(Kelvoran adapter, byte[] objectClass, String name) {
        return adapter.registerObjectInstance(objectClass, name);
    }

    @Override
    String instanceName(Kelvoran adapter, byte[] instance) {
        return adapter.getObjectInstanceName(instance);
    }

    @Override
    void registerPoint(Kelvoran adapter, String label) {
        adapter.registerFederationSynchronizationPoint0(label, null, new byte[0]);
    }

    @Override
    boolean reserve(Kelvoran adapter, String name) {
        adapter.reserveObjectInstanceName(name);
        return true;
    }

    @Override
    Recorder recording() {
        return new RecordingCallbacks();
    }

    @Override
    Recorder announcing() {
        return new SharedAdapter.Announced();
    }

    /** Announced callbacks that also go through a NestedTick. */
    static final class TickingInside extends SharedAdapter.Announced {
        private final NestedTick<Kelvoran> nested;

        TickingInside(NestedTick<Kelvoran> nested) {
            this.nested = nested;
        }

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            super.announceSynchronizationPoint(label, tag);
            String outcome = nested.announced(label);
            if (outcome != null) {
                record("nested", outcome);
            }
        }
    }

    @Override
    Recorder tickingInside(NestedTick<Kelvoran> nested) {
        return new TickingInside(nested);
    }

    @Override
    String[] twoTickers(Kelvoran receiver, Kelvoran sender, byte[] instance, String attribute, int count)
            throws InterruptedException {
        return SharedAdapter.twoTickers(receiver, sender, instance, attribute, count);
    }

    @Override
    String[] tickWhileServices(Kelvoran receiver, Kelvoran sender, byte[] instance, String attribute,
            byte[] interaction, String parameter, int count) throws InterruptedException {
        return SharedAdapter.tickWhileServices(receiver, sender, instance, attribute, interaction, parameter, count);
    }

    @Override
    String[] tickWhileCycling(Kelvoran adapter, String federation, Recorder callbacks, int cycles)
            throws InterruptedException {
        return SharedAdapter.tickWhileCycling(adapter, federation, (SharedAdapter.Announced) callbacks, NO_ACTION,
                cycles);
    }

    /**
     * OpenRTI's HLA Evolved RTI refuses an evoke from inside a callback
     * (CallNotAllowedFromWithinCallback, which the standard lists for it).
     */
    @Override
    String nestedTick() {
        return Shared.REFUSED_INSIDE;
    }

    @Override
    String wide() {
        return Shared.WIDE;
    }

    @Override
    void nanTicks(String name) throws Exception {
        TickCases.evolvedNaNTicks(rti.settings);
    }

    @Override
    String[] crossTicks(String name, String call, int count, long seconds) throws InterruptedException {
        return kelvoran.test.CrossTicks.run(rti.settings, rti.federation(name), rti.module("Cars.xml"), rti.mim, call,
                count, seconds);
    }

    @Override
    Check.CrossRefusal crossRefusal() {
        return Check.CrossRefusal.TICK_TURN;
    }

    /**
     * The patterns of kelvoran.test.SharedAdapterDriver that only tick the
     * adapter (tickWhileCallbacksCycle): the cases below bring callbacks of
     * their own.
     */
    private static final SharedAdapterDriver<Kelvoran> TICKING = new SharedAdapterDriver<Kelvoran>() {
        @Override
        protected void tick(Kelvoran adapter) {
            adapter.tick(0.0, 0.0);
        }

        @Override
        protected void join(Kelvoran adapter, int cycle, String federation, SharedAdapterDriver.Announcing callbacks) {
            throw new UnsupportedOperationException("join");
        }

        @Override
        protected void resign(Kelvoran adapter, int resignAction) {
            throw new UnsupportedOperationException("resign");
        }

        @Override
        protected void registerPoint(Kelvoran adapter, String label) {
            throw new UnsupportedOperationException("registerPoint");
        }

        @Override
        protected void update(Kelvoran sender, byte[] instance, String[] names, byte[][] values) {
            throw new UnsupportedOperationException("update");
        }

        @Override
        protected void sendInteraction(Kelvoran sender, byte[] interaction, String[] names, byte[][] values) {
            throw new UnsupportedOperationException("sendInteraction");
        }
    };

    /** Callbacks that, on the announcement of point "p<i>", register "p<i+1>", until `cycles` points. */
    static final class Registering extends SharedAdapter.Announced {
        private volatile Kelvoran adapter;
        private int next = 1;

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            super.announceSynchronizationPoint(label, tag);
            if (next < Shared.CYCLES) {
                adapter.registerFederationSynchronizationPoint0("p" + next++, null, new byte[] {1});
            }
        }
    }

    /**
     * A callback registers the next point on its ticking thread while a second
     * thread ticks too. (The stand-in tests' SharedAdapter.Cycling also
     * resigns and joins from the callback, which an HLA Evolved RTI may
     * refuse in its own way: LifeCycleInsideCallback.)
     */
    private void callbacksRegisterTicking(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Registering callbacks = new Registering();
            Kelvoran adapter = adapter(callbacks, teardown);
            callbacks.adapter = adapter;
            join(adapter, callbacks, "registering", create(adapter, "CallbacksRegisterTicking", teardown), teardown);
            adapter.registerFederationSynchronizationPoint0("p0", null, new byte[] {1});
            Check.nothingThrown(TICKING.tickWhileCallbacksCycle(adapter, callbacks, Shared.CYCLES));
            Check.pointsInOrder(new Check.Seen(callbacks), Shared.CYCLES);
        }
    }

    /** Callbacks that, on the announcement of "p0", resign and join again, recording what each call did. */
    static final class Rejoining extends SharedAdapter.Announced {
        private volatile Kelvoran adapter;
        private volatile String federation;

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            super.announceSynchronizationPoint(label, tag);
            record("resign", Recorder.render(Shared.outcome(() -> adapter.resignFederationExecution(NO_ACTION))));
            record("join", Recorder.render(Shared.outcome(
                    () -> adapter.joinFederationExecution("again", "realrti", federation, new String[0]))));
        }
    }

    /**
     * A callback resigns and joins again. The standard lets an HLA Evolved
     * RTI refuse either from inside a callback
     * (CallNotAllowedFromWithinCallback); the library's turn lets both reach
     * the RTI. OpenRTI takes the resign and refuses the join (the stand-in
     * refuses the resign).
     */
    private void lifeCycleInsideCallback(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Rejoining callbacks = new Rejoining();
            Kelvoran adapter = adapter(callbacks, teardown);
            callbacks.adapter = adapter;
            callbacks.federation = create(adapter, "LifeCycleInsideCallback", teardown);
            join(adapter, callbacks, "rejoining", callbacks.federation, teardown);
            Check.Seen seen = new Check.Seen(callbacks);
            adapter.registerFederationSynchronizationPoint0("p0", null, new byte[0]);
            Pump.until("the callback's resign and join", () -> seen.count("join") == 1, () -> adapter.tick(0.0, 0.0));
            Check.that(seen.of("resign").equals(Collections.singletonList("resign(\"" + Shared.DELIVERED + "\")")),
                    "the resign inside the callback: " + seen.of("resign"));
            Check.that(seen.of("join").get(0).startsWith("join(\"" + Shared.REFUSED_INSIDE),
                    "the join inside the callback: " + seen.of("join"));
        }
    }
}
