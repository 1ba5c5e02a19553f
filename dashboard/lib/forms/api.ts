// The calls of the owner's-own-number flow: its status, the verification call, the spoken code and the forward test.
import { DASHBOARD_API as D } from '../api/paths';
import { post, type ApiFetch } from '../api/request-options';
import { FORWARDING_TEST_MINUTES } from './byo-number';

export const BYO_NUMBER_PATH = `${D}/byo-number`;

export function formsApi(apiFetch: ApiFetch) {
  return {
    byoNumberStatus: <T = unknown>() => apiFetch<T>(BYO_NUMBER_PATH),
    startByoNumberVerification: <T = unknown>(phoneNumber: string) =>
      apiFetch<T>(`${BYO_NUMBER_PATH}/start`, post({ phone_number: phoneNumber.trim() })),
    confirmByoNumber: <T = unknown>(code: string) => apiFetch<T>(`${BYO_NUMBER_PATH}/confirm`, post({ code })),
    testByoForwarding: <T = unknown>() =>
      apiFetch<T>(`${BYO_NUMBER_PATH}/forwarding-test?minutes=${FORWARDING_TEST_MINUTES}`),
  };
}
