import { describe, expect, it } from 'vitest';
import { memoryStorage } from '../page-storage';
import {
  completedTour,
  firstStepIndex,
  isTourDue,
  pausedTour,
  readTourState,
  replayedTour,
  skippedTour,
  TOUR_STORAGE_KEY,
  writeTourState,
} from './state';
import { pauseIndexAfter, tourSteps } from './steps';

const NOW = '2026-03-02T15:00:00.000Z';
const LATER = '2026-03-03T15:00:00.000Z';

describe('the tour record', () => {
  it.each<[string, string | undefined, object]>([
    ['nothing stored', undefined, {}],
    ['unparsable', '{nope', {}],
    ['not an object', '[1,2]', {}],
    ['a record', '{"completed_at":"x","pause_step_idx":3}', { completed_at: 'x', pause_step_idx: 3 }],
  ])('reads %s', (_name, stored, expected) => {
    const storage = memoryStorage(stored === undefined ? {} : { [TOUR_STORAGE_KEY]: stored });
    expect(readTourState(storage)).toEqual(expected);
  });

  it('writes through a failing storage without throwing', () => {
    const failing = {
      ...memoryStorage(),
      setItem: () => {
        throw new Error('full');
      },
    };
    expect(() => writeTourState(failing, { completed_at: NOW })).not.toThrow();
  });

  it('completes, skips and replays, each dropping the pause', () => {
    const paused = pausedTour({}, 4);
    expect(completedTour(paused, NOW)).toEqual({ completed_at: NOW });
    expect(skippedTour(paused, NOW)).toEqual({ skipped_at: NOW });
    const replayed = replayedTour({ completed_at: NOW, pause_step_idx: 2 }, LATER);
    expect(replayed).toEqual({ completed_at: NOW, replayed_at: LATER });
    expect(completedTour(replayed, LATER).completed_at).toBe(LATER);
  });

  it.each<[unknown, number]>([
    [3, 3],
    [-1, 0],
    [Number.NaN, 0],
    ['2', 0],
  ])('pauses at %j as %i', (index, stored) => {
    expect(pausedTour({}, index).pause_step_idx).toBe(stored);
  });

  it.each<[object, number]>([
    [{}, 0],
    [{ pause_step_idx: 0 }, 0],
    [{ pause_step_idx: 4 }, 4],
    [{ pause_step_idx: 9 }, 9],
    [{ pause_step_idx: 10 }, 0],
    [{ pause_step_idx: 12 }, 0],
  ])('starts %j at step %i of 10', (state, index) => {
    expect(firstStepIndex(state, 10)).toBe(index);
  });

  it.each<[object | null, boolean, boolean]>([
    [null, true, false],
    [{}, false, true],
    [{ pause_step_idx: 3 }, false, true],
    [{ completed_at: NOW }, false, false],
    [{ skipped_at: NOW }, false, false],
    [{ completed_at: NOW }, true, true],
  ])('%j with a replay asked %s is due: %s', (state, replay, due) => {
    expect(isTourDue(state, replay)).toBe(due);
  });
});

describe('the tour steps', () => {
  it('greets the client by name, else welcomes, and names the support mailbox', () => {
    const steps = tourSteps({ clientName: '  Acme  ', supportMailbox: 'help@x.test' });
    expect(steps).toHaveLength(10);
    expect(steps[0].eyebrow).toBe('Hi, Acme');
    expect(tourSteps({ clientName: ' ', supportMailbox: 'm' })[0].eyebrow).toBe('Welcome to Ruvo');
    expect(steps[8].body).toContain('help@x.test');
    expect(steps.map((step) => step.anchor)).toEqual([
      null,
      'nav-conversations',
      'nav-customers',
      'nav-appointments',
      'nav-voice',
      'nav-reports',
      'nav-marketing',
      'nav-settings',
      null,
      null,
    ]);
    expect(steps[3].button).toEqual({ label: 'Open Calendar', href: '/dashboard/appointments' });
    expect([pauseIndexAfter(2, 10), pauseIndexAfter(9, 10)]).toEqual([3, 9]);
  });
});
