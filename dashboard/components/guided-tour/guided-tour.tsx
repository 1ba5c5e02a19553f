'use client';

import type { Driver, DriveStep, PopoverDOM } from 'driver.js';
import { useRouter } from 'next/navigation';
import { useEffect, useRef, useState } from 'react';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { useReducedMotion } from '@/components/ui/use-reduced-motion';
import { deployment } from '@/lib/deployment';
import { pageLocalStorage } from '@/lib/page-storage';
import {
  completedTour,
  firstStepIndex,
  isTourDue,
  pausedTour,
  readTourState,
  skippedTour,
  TOUR_REPLAY_EVENT,
  TOUR_STORAGE_KEY,
  writeTourState,
  type TourState,
} from '@/lib/tour/state';
import { pauseIndexAfter, tourSteps, type TourStep } from '@/lib/tour/steps';
import './tour.css';

const WIDE_QUERY = '(min-width: 768px)';
/** Marks the lines this tour adds to a popover, so that a new render removes the old ones first. */
const EXTRA = 'data-tour-extra';

/** The first element with the anchor that is rendered; a hidden or missing one leaves the step untargeted. */
function renderedAnchor(anchor: string | null): Element | undefined {
  if (!anchor) return undefined;
  const found = [...document.querySelectorAll<HTMLElement>(`[data-tour="${anchor}"]`)];
  return found.find((element) => element.offsetParent !== null);
}

/** Writes every text as text: the client's name comes from the settings, and the popover would read HTML. */
function fillPopover(popover: PopoverDOM, step: TourStep, onButton: (() => void) | null) {
  popover.wrapper.querySelectorAll(`[${EXTRA}]`).forEach((node) => node.remove());
  popover.title.textContent = step.title;
  popover.title.style.display = 'block';
  popover.description.textContent = step.body;
  popover.description.style.display = 'block';
  const eyebrow = document.createElement('p');
  eyebrow.setAttribute(EXTRA, '');
  eyebrow.className = 'ruvo-tour-eyebrow';
  eyebrow.textContent = step.eyebrow;
  popover.title.before(eyebrow);
  if (step.button && onButton) {
    const button = document.createElement('button');
    button.type = 'button';
    button.setAttribute(EXTRA, '');
    button.className = 'ruvo-tour-step-button';
    button.textContent = step.button.label;
    button.addEventListener('click', onButton);
    popover.description.after(button);
  }
}

/** How a showing ended; `withdrawn` when it ended without a new outcome (unmounted, or decided elsewhere). */
type Outcome = 'completed' | 'skipped' | 'paused' | 'withdrawn';

/** Walks a new user through the navigation once; a replay shows it again in every mounted shell. */
export function GuidedTour() {
  const [state, setState] = useState<TourState | null>(null);
  const [replay, setReplay] = useState(0);
  const { data, error } = useDashboardSettings();
  const reduced = useReducedMotion();
  const router = useRouter();
  const tour = useRef<Driver | null>(null);
  const outcome = useRef<Outcome | null>(null);
  const settingsLoaded = data !== undefined || error !== undefined;
  const due = isTourDue(state, replay > 0);
  const ready = due && settingsLoaded;

  const save = (change: (current: TourState) => TourState) => {
    const next = change(readTourState(pageLocalStorage()));
    writeTourState(pageLocalStorage(), next);
    setState(next);
  };

  useEffect(() => {
    const storage = pageLocalStorage();
    setState(readTourState(storage));
    const onReplay = () => {
      setState(readTourState(storage));
      setReplay((count) => count + 1);
    };
    const onStorage = (event: StorageEvent) => {
      if (event.key === TOUR_STORAGE_KEY) setState(readTourState(storage));
    };
    window.addEventListener(TOUR_REPLAY_EVENT, onReplay);
    window.addEventListener('storage', onStorage);
    return () => {
      window.removeEventListener(TOUR_REPLAY_EVENT, onReplay);
      window.removeEventListener('storage', onStorage);
      outcome.current = 'withdrawn';
      tour.current?.destroy();
    };
  }, []);

  useEffect(() => {
    if (!ready || state === null || tour.current?.isActive()) return;
    let cancelled = false;
    // The tour package loads only when a tour is due: most visits never show one.
    void import('driver.js').then(({ driver }) => {
      if (cancelled || tour.current?.isActive()) return;
      start(driver, state);
    });
    return () => {
      cancelled = true;
    };
    // Started once per moment of becoming due (or per replay); later changes of the record do not restart it.
  }, [ready, replay]);

  function start(driver: typeof import('driver.js').driver, record: TourState) {
    const steps = tourSteps({ clientName: data?.client?.name, supportMailbox: deployment.mailboxes.support });
    const wide = window.matchMedia(WIDE_QUERY).matches;
    const driveSteps: DriveStep[] = steps.map((step) => {
      const element = renderedAnchor(step.anchor);
      return {
        element,
        popover: element ? { title: '', description: '', side: wide ? 'right' : 'top', align: 'start' } : {},
      };
    });
    outcome.current = null;
    const instance = driver({
      steps: driveSteps,
      animate: !reduced,
      overlayColor: '#0a0f1e',
      overlayOpacity: 0.72,
      stagePadding: 6,
      stageRadius: 10,
      popoverClass: 'ruvo-tour-popover',
      smoothScroll: true,
      allowClose: true,
      showProgress: true,
      progressText: '{{current}} of {{total}}',
      nextBtnText: 'Next',
      prevBtnText: 'Back',
      doneBtnText: 'Got it',
      onPopoverRender: (popover, { state: current }) => {
        const index = current.activeIndex ?? 0;
        const step = steps[index];
        if (!step) return;
        const onButton = step.button
          ? () => {
              outcome.current = 'paused';
              save((record) => pausedTour(record, pauseIndexAfter(index, steps.length)));
              setReplay(0);
              tour.current = null;
              instance.destroy();
              router.push(step.button!.href);
            }
          : null;
        fillPopover(popover, step, onButton);
      },
      // The user's own ways out (the last "Next", the close control, Escape, the overlay) arrive here first; the
      // tour's own closings (a step button, unmounting) call destroy() directly, which skips this hook.
      onDestroyStarted: (_element, _step, { reason }) => {
        if (outcome.current === null) {
          outcome.current = reason === 'done' ? 'completed' : 'skipped';
          const at = new Date().toISOString();
          save((record) => (reason === 'done' ? completedTour(record, at) : skippedTour(record, at)));
          setReplay(0);
        }
        tour.current = null;
        instance.destroy();
      },
    });
    tour.current = instance;
    instance.drive(firstStepIndex(record, steps.length));
  }

  useEffect(() => {
    // No longer due means the record already holds an outcome (another window's): nothing more is stored.
    if (due || !tour.current?.isActive()) return;
    outcome.current = 'withdrawn';
    tour.current.destroy();
  }, [due]);

  return null;
}
