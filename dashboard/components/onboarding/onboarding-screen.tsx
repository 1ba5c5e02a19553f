'use client';

import { AnimatePresence, m } from 'motion/react';
import { useRouter } from 'next/navigation';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { useSWRConfig } from 'swr';
import { useHydrated, useIsAuthenticated } from '@/components/auth/use-auth-store';
import { Button } from '@/components/ui/button';
import { Skeleton } from '@/components/ui/skeleton';
import { useToast } from '@/components/ui/toast';
import { useReducedMotion } from '@/components/ui/use-reduced-motion';
import { GO_LIVE_REASON } from '@/lib/answering/modes';
import { api } from '@/lib/api';
import { calendarIntegration } from '@/lib/onboarding/calendar';
import { DASHBOARD_API } from '@/lib/api/paths';
import { authStore, type AuthUser } from '@/lib/auth';
import { markOnboardingComplete } from '@/lib/onboarding';
import type { OnboardingDraft } from '@/lib/onboarding/draft';
import { goLive, skipSetup, type FinishDeps, type GoLiveDeps } from '@/lib/onboarding/go-live';
import {
  clampStep,
  LAST_STEP,
  mainButtonDisabled,
  mainButtonLabel,
  offersServicesSkip,
  SERVICES_SKIP_HINT,
  stepName,
} from '@/lib/onboarding/steps';
import { pageLocalStorage } from '@/lib/page-storage';
import { routePath } from '@/lib/routes';
import { StepAlerts } from './step-alerts';
import { StepBusiness } from './step-business';
import { StepCalendar } from './step-calendar';
import { StepGoLive } from './step-go-live';
import { StepHours } from './step-hours';
import { StepNumber } from './step-number';
import { StepServices } from './step-services';
import { StepTest } from './step-test';
import type { StepProps } from './step-props';
import { browserTimeZone, useOnboardingDraft } from './use-onboarding-draft';
import { WizardFrame } from './wizard-frame';

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

function StepPanel({ stepIdx, direction, children }: { stepIdx: number; direction: number; children: ReactNode }) {
  const reduced = useReducedMotion();
  if (reduced) return <section data-step={stepName(stepIdx)}>{children}</section>;
  return (
    <AnimatePresence mode="wait" initial={false} custom={direction}>
      <m.section
        key={stepIdx}
        data-step={stepName(stepIdx)}
        custom={direction}
        initial={{ x: direction * 48, opacity: 0 }}
        animate={{ x: 0, opacity: 1 }}
        exit={{ x: direction * -48, opacity: 0 }}
        transition={{ duration: 0.22, ease: [0.2, 0.7, 0.1, 1] }}
      >
        {children}
      </m.section>
    </AnimatePresence>
  );
}

function CurrentStep(props: StepProps) {
  switch (stepName(props.draft.stepIdx)) {
    case 'Business':
      return <StepBusiness {...props} />;
    case 'Alerts':
      return <StepAlerts {...props} />;
    case 'Number':
      return <StepNumber {...props} />;
    case 'Services':
      return <StepServices {...props} />;
    case 'Hours':
      return <StepHours {...props} />;
    case 'Calendar':
      return (
        <StepCalendar
          {...props}
          connect={(provider) => api.connectIntegration(calendarIntegration(provider) ?? '', { requireNetwork: true })}
        />
      );
    case 'Test':
      return <StepTest {...props} />;
    case 'Go live':
      return <StepGoLive draft={props.draft} />;
  }
}

/** The first-run set-up: eight steps over one local draft, then Go live (or skip). */
export function OnboardingScreen() {
  const router = useRouter();
  const push = useToast();
  const { mutate } = useSWRConfig();
  const hydrated = useHydrated();
  const authenticated = useIsAuthenticated();
  const { draft, update } = useOnboardingDraft();
  const [saving, setSaving] = useState(false);
  const running = useRef(false);
  // Which way the panels slide: on, or back.
  const [direction, setDirection] = useState(1);

  useEffect(() => {
    if (hydrated && !authenticated) window.location.replace(routePath('login'));
  }, [hydrated, authenticated]);

  if (!draft || !authenticated) {
    return (
      <WizardFrame stepIdx={draft?.stepIdx ?? 0}>
        <Skeleton className="h-64" />
      </WizardFrame>
    );
  }

  const goTo = (stepIdx: number) => {
    setDirection(stepIdx < draft.stepIdx ? -1 : 1);
    update({ stepIdx: clampStep(stepIdx) });
  };

  const finishDeps = (): FinishDeps => ({
    patchSettings: (body) => api.patchSettings(body, { requireNetwork: true }),
    storage: pageLocalStorage(),
    push,
    leave: () => router.replace(routePath('home')),
    systemZone: browserTimeZone(),
  });

  const goLiveDeps = (): GoLiveDeps => ({
    ...finishDeps(),
    confirmWebsiteFaqs: (faqs, businessName) => api.confirmWebsiteFaqs(faqs, businessName),
    updateProfile: (body) => api.updateProfile(body),
    completeOnboarding: () => api.completeOnboarding(),
    switchAnsweringOn: () => api.setOperatingMode('active', GO_LIVE_REASON, { requireNetwork: true }),
    me: () => api.me(),
    setUserBusinessName: (name) => {
      const user = authStore.getState().user;
      if (user) authStore.getState().setUser({ ...user, business_name: name });
    },
    storeUser: (user) => {
      if (!isRecord(user) || typeof user.id !== 'string') return;
      authStore.getState().setUser(user as AuthUser);
      void mutate(`${DASHBOARD_API}/me`, user, { revalidate: false });
    },
    now: () => new Date(),
  });

  const finish = async (run: (current: OnboardingDraft) => Promise<unknown>) => {
    if (running.current) return;
    running.current = true;
    setSaving(true);
    try {
      await run(draft);
    } finally {
      running.current = false;
      setSaving(false);
    }
  };

  const main = () => {
    if (mainButtonDisabled(draft, saving)) return;
    if (draft.stepIdx === LAST_STEP) void finish((current) => goLive(current, goLiveDeps()));
    else goTo(draft.stepIdx + 1);
  };

  return (
    <WizardFrame stepIdx={draft.stepIdx}>
      <StepPanel stepIdx={draft.stepIdx} direction={direction}>
        <CurrentStep draft={draft} update={update} />
      </StepPanel>
      {offersServicesSkip(draft) ? <p className="text-label text-ruvo-text-muted">{SERVICES_SKIP_HINT}</p> : null}
      <nav aria-label="Setup navigation" className="flex flex-wrap items-center justify-between gap-3">
        <Button kind="ghost" disabled={draft.stepIdx === 0 || saving} onClick={() => goTo(draft.stepIdx - 1)}>
          Back
        </Button>
        <div className="flex flex-wrap items-center gap-3">
          {offersServicesSkip(draft) ? (
            <Button kind="ghost" onClick={() => goTo(draft.stepIdx + 1)}>
              Skip for now
            </Button>
          ) : null}
          <Button disabled={mainButtonDisabled(draft, saving)} aria-busy={saving || undefined} onClick={main}>
            {mainButtonLabel(draft, saving)}
          </Button>
        </div>
      </nav>
      {draft.stepIdx === LAST_STEP ? (
        <div className="flex justify-center">
          <Button
            kind="ghost"
            disabled={saving}
            onClick={() =>
              void finish((current) =>
                skipSetup(current, { ...finishDeps(), markOnboardingComplete: () => markOnboardingComplete() }),
              )
            }
          >
            Skip for now — explore the dashboard
          </Button>
        </div>
      ) : null}
    </WizardFrame>
  );
}
